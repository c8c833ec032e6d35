#!/usr/bin/python3
"""Pipe series on the web page in a real headless Chromium: a ready series
added in two clicks is kept in the browser and offered after the three
types; the calculation view calculates its size; a circuit section takes
it, the saved file carries it, the desktop program (SORVANE_FLOW_DESKTOP)
reads the same totals from it, and the page opens it with them once the
library is gone. A library that cannot be read is never written over.

    pipe_series_page_test.py PAGE_DIR [SCREENSHOT_DIR]
"""

import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

import page_test  # noqa: F401  the page's server and browser (reads PAGE_DIR and SCREENSHOT_DIR)
from page_test import Page, Server, chromium, wait_for  # noqa: E402
from accessibility_test import violations  # noqa: E402

DESKTOP_PROGRAM = os.environ.get('SORVANE_FLOW_DESKTOP', 'build/release/app/sorvane-flow')
KEY = 'sorvane-flow-pipe-series'
MULTILAYER = 'Többrétegű cső (PE-X/Al/PE-X)'


class PipeSeriesPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.driver = chromium()
        cls.downloads = tempfile.mkdtemp()
        cls.driver.execute_cdp_cmd('Page.setDownloadBehavior', {'behavior': 'allow',
                                                               'downloadPath': cls.downloads})
        cls.page = Page(cls.driver, cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def setUp(self):
        self.driver.set_window_size(1280, 900)
        self.driver.get(self.server.url + 'manifest.webmanifest')
        self.driver.execute_script('window.localStorage.clear()')
        self.page.open()

    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def options(self, id_):
        return [option.text for option in Select(self.element(id_)).options]

    def add_ready(self, opener, ready):
        """Opens the dialog and adds a ready series: the series chosen, then "Hozzáadás"."""
        self.element(opener).click()
        wait_for(lambda: self.element('series-dialog').is_displayed(), what='the series dialog')
        Select(self.element('series-ready')).select_by_index(ready)
        self.element('series-add-ready').click()

    def close_dialog(self):
        self.element('series-close').click()
        wait_for(lambda: not self.element('series-dialog').is_displayed(), what='the dialog closing')

    def test_a_ready_series_is_added_and_calculated(self):
        page = self.page
        before = self.options('pipe-type')
        self.assertEqual(len(before), 3)
        self.add_ready('pipe-series', 2)
        wait_for(lambda: self.element('series-said').text == f'„{MULTILAYER}” a könyvtárba került.',
                 what='the series kept')
        self.assertEqual(self.element('series-name').get_attribute('value'), MULTILAYER)
        self.assertEqual(self.element('series-roughness').get_attribute('value'), '0,007')
        self.assertEqual(violations(self.driver), [])
        page.shot('pipe-series-dialog-1280')
        self.driver.set_window_size(320, 800)
        time.sleep(0.2)
        self.assertEqual(violations(self.driver), [], '320 px')
        page.shot('pipe-series-dialog-320')
        self.driver.set_window_size(1280, 900)
        self.close_dialog()
        self.assertIn(MULTILAYER, self.driver.execute_script(f"return localStorage.getItem('{KEY}')"))

        # After the three types, which keep their order and the choice.
        self.assertEqual(self.options('pipe-type'), before + [MULTILAYER])
        self.assertEqual(Select(self.element('pipe-type')).first_selected_option.text, before[1])
        page.choose('pipe-type', 3)
        self.assertEqual(self.options('pipe-size')[0], '16 x 2 mm')
        self.assertEqual(len(self.options('pipe-size')), 7)
        self.assertFalse(self.element('pipe-picture').is_displayed())
        page.type_into('length', '10')
        page.element('calculate').click()
        # d 12 mm at 0,6 m3/h: 0,6 / 3600 / (π 0,012² / 4) = 1,4737 m/s.
        wait_for(lambda: page.element('result-1').text == '1,4737', what='the velocity in the series size')
        page.shot('pipe-series-calculated')

        # Kept: a reload offers it again.
        page.open()
        self.assertEqual(self.options('pipe-type'), before + [MULTILAYER])

    def test_a_circuit_uses_a_series_and_its_file_opens_without_the_library(self):
        self.add_ready('pipe-series', 0)
        wait_for(lambda: 'PE-X cső' in self.element('series-said').text, what='the series kept')
        self.close_dialog()
        circuit = Page(self.driver, self.server.url + '#kor')
        circuit.open()
        wait_for(lambda: self.element('circuit').is_displayed(), what='the circuit view')
        self.element('new-circuit').click()
        self.element('add-section').click()
        wait_for(lambda: len(self.driver.find_elements(By.CSS_SELECTOR, '#circuit-rows tr')) == 1, what='a section')
        self.element('choose-section-0').click()
        wait_for(lambda: self.element('section-editor').is_displayed(), what='the section editor')
        self.assertEqual(self.options('section-1')[3], 'PE-X cső')
        Select(self.element('section-1')).select_by_index(3)
        wait_for(lambda: self.options('section-2')[0] == '14 x 2 mm', what="the series' sizes")
        Select(self.element('section-2')).select_by_index(1)
        totals = (self.element('total-loss').text, self.element('pump-head').text)
        self.element('save-circuit').click()
        saved = os.path.join(self.downloads, 'Névtelen kör.kor')
        wait_for(lambda: os.path.exists(saved), what='the downloaded file')
        with open(saved, encoding='utf-8') as file:
            written = json.load(file)
        self.assertEqual(written['version'], 3)
        self.assertEqual([series['name'] for series in written['pipeSeries']], ['PE-X cső'])
        desktop = json.loads(subprocess.run([DESKTOP_PROGRAM, '--circuit', saved, '--json'], capture_output=True,
                                            text=True, check=True).stdout)
        self.assertEqual((desktop['sections'][0]['pipeType'], desktop['sections'][0]['size']),
                         ('PE-X cső', '16 x 2 mm'))
        self.assertEqual(f"{desktop['total_Pa'] / 1000:.3f}".replace('.', ','), totals[0])

        # The library gone, the file opens with the same figures.
        self.driver.execute_script('window.localStorage.clear()')
        circuit.open()
        wait_for(lambda: self.element('circuit').is_displayed(), what='the circuit view')
        self.element('new-circuit').click()
        self.element('circuit-file').send_keys(saved)
        wait_for(lambda: (self.element('total-loss').text, self.element('pump-head').text) == totals,
                 what='the saved circuit opened back')
        self.element('choose-section-0').click()
        self.assertEqual(Select(self.element('section-1')).first_selected_option.text, 'PE-X cső')

    def test_a_library_that_cannot_be_read_is_never_written_over(self):
        self.driver.execute_script(f"localStorage.setItem('{KEY}', '{{\"format\": 1')")
        self.page.open()
        self.add_ready('pipe-series', 1)
        self.assertIn('nem olvasható, ezért nem íródik felül', self.page.message()[1])
        self.page.close_message()
        self.close_dialog()
        self.assertEqual(self.driver.execute_script(f"return localStorage.getItem('{KEY}')"), '{"format": 1')
        self.assertEqual(len(self.options('pipe-type')), 3)


    def test_refused_storage_is_said_and_changes_nothing(self):
        self.driver.execute_script(
            "Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }")
        self.add_ready('pipe-series', 2)
        self.assertEqual(self.page.message()[1], self.element('circuit-storage').get_attribute('textContent'))
        self.page.close_message()
        self.assertEqual(len(self.options('series-list')), 0)
        self.close_dialog()
        self.assertEqual(len(self.options('pipe-type')), 3)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)

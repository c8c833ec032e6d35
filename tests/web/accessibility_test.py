#!/usr/bin/python3
"""The web page for everyone, in a real headless Chromium: axe-core finds no
violation of WCAG 2.0 to 2.2 (A and AA) at 320 and 1280 pixels, at start,
after a calculation, with each dialog and the size overview open; the band
is told in words, also under forced colours; copying says what it did; the
overview follows the inputs; printing before a calculation takes one page;
the installed app has a maskable icon.

    accessibility_test.py PAGE_DIR [SCREENSHOT_DIR]

axe-core comes from npm (tests/web/package-lock.json), installed by the
test command into tests/web/node_modules.
"""

import base64
import json
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from selenium.webdriver.common.by import By

import page_test
from page_test import Page, Server, chromium, wait_for

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'node_modules', 'axe-core', 'axe.min.js')
WCAG = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']


def violations(driver):
    """axe-core's violations of the page as it stands: rule, and where."""
    if not driver.execute_script('return typeof axe !== "undefined"'):
        with open(AXE, encoding='utf-8') as f:
            driver.execute_script(f.read())
    found = driver.execute_async_script('''
        const done = arguments[arguments.length - 1];
        axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}, resultTypes: ['violations']})
          .then((r) => done(r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))),
                (e) => done(['axe failed: ' + e]));''', WCAG)
    return found


class Accessible(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.driver = chromium()
        cls.page = Page(cls.driver, cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def width(self, pixels):
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': pixels, 'height': 800, 'deviceScaleFactor': 1, 'mobile': pixels < 600})

    def assert_none(self, state):
        self.assertEqual(violations(self.driver), [], state)

    def test_no_violations_in_any_state_at_320_and_1280_pixels(self):
        page = self.page
        for pixels in (320, 1280):
            with self.subTest(pixels=pixels):
                self.width(pixels)
                page.open()
                self.assert_none('at start')
                page.type_into('length', '10')
                page.element('calculate').click()
                wait_for(lambda: page.element('result-9').text == '0,19', what='the start-up case')
                self.assert_none('after a calculation')
                page.element('size-overview').click()
                self.assert_none('with the size overview open')
                page.element('size-overview').click()
                page.type_into('length', 'abc')
                page.press_tab()
                page.message()
                self.assert_none('with a message open')
                page.close_message()
                page.element('heat-flow').click()
                wait_for(lambda: self.driver.execute_script('return document.getElementById("heat").open'),
                         what='the heat-output dialog')
                self.assert_none('with the heat-output dialog open')
                page.element('heat-cancel').click()
        self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_the_band_is_told_in_words_also_under_forced_colours(self):
        page = self.page
        page.open()
        page.type_into('length', '10')
        page.type_into('flow', '1,5')
        page.element('calculate').click()
        wait_for(lambda: page.element('band-word').get_attribute('textContent') == 'Magas', what='the band')
        self.assertEqual(page.element('result-7').get_attribute('aria-describedby'), 'band-word')
        self.assertFalse(page.element('band-word').is_displayed() and
                         page.element('band-word').size['width'] > 1)  # for screen readers only
        self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
            'features': [{'name': 'forced-colors', 'value': 'active'}]})
        try:
            self.assertGreater(page.element('band-word').size['width'], 10)
            self.assertEqual(page.element('band-word').text, 'Magas')
            swatch = self.driver.find_element(By.CSS_SELECTOR, '#legend .swatch')
            self.assertEqual(swatch.value_of_css_property('border-top-width'), '2px')
            page.element('size-overview').click()
            words = [e.text for e in self.driver.find_elements(By.CSS_SELECTOR, '#size-preview-rows .band-word')]
            self.assertEqual(len(words), 5)
            self.assertTrue(all(words), words)
            page.shot('forced-colours')
            page.element('size-overview').click()
        finally:
            self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})

    def test_copying_says_what_it_did_and_leaves_no_rejection(self):
        page = self.page
        origin = self.server.url.rstrip('/')
        page.open()
        self.driver.execute_script('''
            window.rejections = [];
            window.addEventListener('unhandledrejection', (e) => window.rejections.push(String(e.reason)));''')
        page.type_into('length', '10')
        page.element('calculate').click()
        wait_for(lambda: page.element('result-9').text == '0,19', what='the start-up case')
        self.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': origin, 'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        page.element('copy').click()
        wait_for(lambda: page.element('copy-status').text == 'Másolva', what='"Másolva"')
        self.driver.execute_cdp_cmd('Browser.setPermission', {
            'origin': origin, 'permission': {'name': 'clipboard-write'}, 'setting': 'denied'})
        page.element('copy').click()
        wait_for(lambda: page.element('copy-status').text.startswith('A másolás nem sikerült'),
                 what='the reason copying failed')
        self.assertEqual(self.driver.execute_script('return window.rejections'), [])
        self.driver.execute_cdp_cmd('Browser.resetPermissions', {})

    def test_the_overview_follows_a_flow_taken_from_a_heat_output(self):
        page = self.page
        page.open()
        page.element('size-overview').click()
        row = lambda: self.driver.find_elements(By.CSS_SELECTOR, '#size-preview-rows tr')[2].text.split()
        self.assertEqual(row(), ['DN25', '0,3315', '192'])
        page.element('heat-flow').click()
        page.type_into('heat-output', '24')
        page.type_into('heat-difference', '20')
        page.element('heat-take').click()
        wait_for(lambda: page.element('flow').get_attribute('value') == '1,1211', what='the taken flow')
        followed = row()
        # The same figures as the overview opened afresh for that flow.
        page.element('size-overview').click()
        page.element('size-overview').click()
        self.assertEqual(followed, row())
        self.assertNotEqual(followed, ['DN25', '0,3315', '192'])

    def test_printing_before_a_calculation_takes_one_page(self):
        self.page.open()
        pdf = self.driver.execute_cdp_cmd('Page.printToPDF', {'printBackground': True})
        path = os.path.join(tempfile.mkdtemp(), 'page.pdf')
        with open(path, 'wb') as out:
            out.write(base64.b64decode(pdf['data']))
        info = subprocess.run(['pdfinfo', path], capture_output=True, text=True, check=True).stdout
        self.assertIn('Pages:           1\n', info)

    def test_the_installed_app_has_a_maskable_icon(self):
        with urllib.request.urlopen(self.server.url + 'manifest.webmanifest') as response:
            manifest = json.load(response)
        maskable = [icon for icon in manifest['icons'] if icon.get('purpose') == 'maskable']
        self.assertEqual(len(maskable), 1)
        with urllib.request.urlopen(self.server.url + maskable[0]['src']) as response:
            self.assertEqual(response.headers['Content-Type'], 'image/png')
        self.assertEqual(manifest['name'], 'Sorvane - Flow')
        self.assertEqual(manifest['theme_color'], '#ffc20d')


class AxeInstalled(unittest.TestCase):
    def test_axe_core_is_installed(self):
        self.assertTrue(os.path.exists(AXE), f'{AXE} is missing: npm ci --prefix tests/web')


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)

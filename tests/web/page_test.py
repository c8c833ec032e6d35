#!/usr/bin/python3
"""The web page in a real headless Chromium, driven as a person would:
it types, tabs, chooses, clicks and reads. Worked cases digit for digit with
the rating bar's colour, a refused input with its message and the value put
back, the too-high message, the size overview, copying, the printed sheet,
the phone view and a reload without a network.

    page_test.py PAGE_DIR [SCREENSHOT_DIR]

Chromium runs with a Hungarian language, so numbers carry the comma.
"""

import base64
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

PAGE = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else 'build/web'
SHOTS = sys.argv[2] if len(sys.argv) > 2 else os.path.join(PAGE, '..', 'web-screenshots')

INPUT_ERROR = 'Hibás bemenő adat'
NOT_A_NUMBER = 'Kérem adjon meg számot!'
FLOW_RANGE = 'A térfogatáram 0,01 és 100 m3/h között lehet!'
LENGTH_NOT_POSITIVE = 'A csőhossz pozitív kell legyen!'
TOO_HIGH = ('Túl magas a surlódási nyomásveszteség! Válasszon nagyobb csőméretet, '
            'vagy alacsonyabb térfogatáramot!')
GREEN = 'rgb(128, 255, 128)'
RED = 'rgb(255, 0, 0)'
LOW = 'rgb(192, 192, 255)'


class Server:
    """The page folder served on a free port of the loopback."""

    def __init__(self):
        handler = functools.partial(QuietHandler, directory=PAGE)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}/'
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def read_clipboard(driver):
    """The clipboard's first item, its text by type ({'error': …} where it cannot be read)."""
    return driver.execute_async_script('''
        const done = arguments[arguments.length - 1];
        navigator.clipboard.read().then(async (items) => {
          const out = {};
          for (const type of items[0].types) out[type] = await (await items[0].getType(type)).text();
          done(out);
        }, (error) => done({error: String(error)}));''')


def chromium(phone=False, profile=None, language='hu-HU'):
    """A headless Chromium; with a profile folder, one that a browser before
    it used (its storage and caches), as after a restart. Hungarian unless
    another language is given."""
    options = webdriver.ChromeOptions()
    for argument in ('--headless=new', '--no-sandbox', '--disable-dev-shm-usage', '--disable-gpu',
                     '--no-first-run', '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', f'--lang={language}', f'--user-data-dir={profile or tempfile.mkdtemp()}'):
        options.add_argument(argument)
    options.add_experimental_option('prefs', {'intl.accept_languages': f'{language},{language[:2]}'})
    if phone:
        options.add_experimental_option('mobileEmulation', {
            'deviceMetrics': {'width': 390, 'height': 844, 'pixelRatio': 3.0, 'touch': True},
            'userAgent': 'Mozilla/5.0 (Linux; Android 13; Pixel 7) Mobile'})
    else:
        options.add_argument('--window-size=1000,760')
    environment = dict(os.environ, LANGUAGE=language[:2], LANG=language.replace('-', '_') + '.UTF-8')
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver', env=environment), options=options)


def wait_for(condition, seconds=10.0, what='the page'):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f'{what}: not within {seconds} s')


class Page:
    """The page in one browser, with the steps a person takes."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self):
        started = time.monotonic()
        self.driver.get(self.url)
        wait_for(lambda: self.driver.execute_script('return document.body.dataset.ready === "true"'),
                 what='the page becoming ready')
        return time.monotonic() - started

    def element(self, id_):
        return self.driver.find_element(By.ID, id_)

    def choose(self, list_id, index):
        Select(self.element(list_id)).select_by_index(index)

    def type_into(self, field_id, text):
        field = self.element(field_id)
        field.click()
        field.send_keys(Keys.CONTROL, 'a')
        field.send_keys(Keys.DELETE)
        if text:
            field.send_keys(text)

    def press_tab(self):
        self.driver.switch_to.active_element.send_keys(Keys.TAB)

    def results(self):
        return '; '.join(value.text for value in self.driver.find_elements(By.CSS_SELECTOR, 'output.value'))

    def bar(self):
        return self.element('rating-bar').value_of_css_property('background-color').replace('rgba', 'rgb') \
            .replace(', 1)', ')')

    def message(self, seconds=5.0):
        """The open message's title and text, waited for."""
        wait_for(lambda: self.driver.execute_script('return document.getElementById("message").open'),
                 seconds, 'a message')
        return self.element('message-title').text, self.element('message-text').text

    def message_open(self):
        return self.driver.execute_script('return document.getElementById("message").open')

    def close_message(self):
        self.element('message-ok').click()
        wait_for(lambda: not self.message_open(), what='the message closing')

    def question(self, seconds=5.0):
        """The open question's text, once it is open."""
        dialog = self.element('question')
        wait_for(lambda: dialog.is_displayed(), seconds, 'the question')
        return self.element('question-text').text

    def answer(self, button_id):
        """Answers the open question with the button of this id."""
        self.question()
        self.element(button_id).click()
        wait_for(lambda: not self.element('question').is_displayed(), what='the question closing')

    def shot(self, name):
        os.makedirs(SHOTS, exist_ok=True)
        self.driver.save_screenshot(os.path.join(SHOTS, name + '.png'))


class DesktopPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.driver = chromium()
        cls.page = Page(cls.driver, cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def setUp(self):
        seconds = self.page.open()
        print(f'navigation to a usable Calculate: {seconds * 1000:.0f} ms', file=sys.stderr)

    def test_start_up(self):
        page = self.page
        self.assertEqual(self.driver.title, 'Sorvane - Flow')
        self.assertTrue(page.element('calculate').is_enabled())
        self.assertEqual(page.element('calculate').text, 'Számítás')
        fluids = Select(page.element('fluid'))
        self.assertEqual(len(fluids.options), 7)
        self.assertEqual(fluids.options[0].text, 'Víz')
        self.assertEqual(fluids.first_selected_option.text, '40%-os propylénglikol-víz keverék')
        types = Select(page.element('pipe-type'))
        self.assertEqual([o.text for o in types.options], [
            'Vörösrézcső', 'Sorvane rozsdamentes acél hullámcső', 'Kívül horganyzott simafalú acélcső'])
        self.assertEqual(types.first_selected_option.text, 'Sorvane rozsdamentes acél hullámcső')
        sizes = Select(page.element('pipe-size'))
        self.assertEqual([o.text for o in sizes.options], ['DN16', 'DN20', 'DN25', 'DN32', 'DN40'])
        self.assertEqual(sizes.first_selected_option.text, 'DN25')
        for field, text in (('length', '0'), ('flow', '0,6'), ('temperature', '40')):
            self.assertEqual(page.element(field).get_attribute('value'), text)
        self.assertEqual(page.results(), '0; 0; 0; 0; 0; 0; 0; 0; 0; 0')
        self.assertEqual(page.bar(), GREEN)
        # Each list, field and result is named after the window's caption.
        for id_, name in (('fluid', 'Az áramló közeg:'), ('pipe-type', 'Csővezeték típusa:'),
                          ('pipe-size', 'Csővezeték mérete:'), ('length', 'Csővezeték hossza [m]:'),
                          ('flow', 'Térfogatáram [m3/óra]:'), ('temperature', 'Áramló közeg hőmérséklete:'),
                          ('result-5', 'Reynolds szám'), ('result-9', 'Nyomásveszteség [vo.m]')):
            self.assertEqual(page.element(id_).accessible_name.rstrip(':'), name.rstrip(':'), id_)
        self.assertIn('Figyelem!', page.element('note').text)
        self.assertTrue(page.element('copy').get_attribute('disabled'))
        page.shot('start-up')

    def calculate(self, fluid, pipe_type, size, length, flow, temperature):
        page = self.page
        page.choose('fluid', fluid)
        page.choose('pipe-type', pipe_type)
        page.choose('pipe-size', size)
        page.type_into('length', length)
        page.type_into('flow', flow)
        page.type_into('temperature', temperature)
        page.element('calculate').click()

    def test_worked_cases_digit_for_digit(self):
        # Texts in the order of the results panel: mass flow, velocity,
        # density, viscosities, Reynolds, friction factor, gradient, loss, head.
        cases = (
            ('start-up', (4, 1, 2, '10', '0,6', '40'),
             '0,1703; 0,3315; 1021,92; 2,0817; 2,037; 4117; 0,0865; 192; 1921; 0,19', GREEN),
            ('water 60', (0, 0, 3, '25', '1,5', '60'),
             '0,4129; 1,3263; 990,98; 0,4646; 0,4688; 56583; 0,0206; 898; 22449; 2,3', RED),
            ('laminar', (6, 0, 0, '1', '0,05', '0'),
             '0,0147; 0,1768; 1055,45; 26,5631; 25,1675; 70; 0,911; 1503; 1503; 0,14', RED),
            ('Re 2320', (0, 0, 0, '10', '0,065597', '20,302'),
             '0,0182; 0,232; 1000,55; 1,0006; 1; 2320; 0,0275; 74; 743; 0,07', LOW),
        )
        for name, inputs, texts, colour in cases:
            with self.subTest(name):
                self.calculate(*inputs)
                wait_for(lambda texts=texts: self.page.results() == texts, 5, f'the results of {name}')
                self.assertEqual(self.page.bar(), colour)
                self.assertFalse(self.page.message_open())
        self.page.shot('water-copper')

    def test_too_high_shows_its_message_with_the_previous_bar(self):
        page = self.page
        self.calculate(4, 1, 2, '10', '0,6', '40')
        wait_for(lambda: page.element('result-9').text == '0,19', what='the start-up case')
        self.calculate(0, 0, 0, '10', '1', '20')
        self.assertEqual(page.message(), (INPUT_ERROR, TOO_HIGH))
        # Until it is closed the bar, the loss and the head are the last ones.
        self.assertEqual(page.element('result-7').text, '-')
        self.assertEqual(page.bar(), GREEN)
        self.assertEqual(page.element('result-8').text, '1921')
        page.shot('too-high-message')
        page.close_message()
        self.assertEqual(page.results(),
                         '0,2779; 3,5368; 1000,57; 1,0082; 1,0076; 35101; 0,023; -; 144424; 14,71')
        self.assertEqual(page.bar(), RED)

    def test_refused_inputs_give_way_to_the_remembered_value(self):
        page = self.page
        cases = (('length', 'abc', NOT_A_NUMBER, '0'), ('length', '0', LENGTH_NOT_POSITIVE, '0'),
                 ('flow', '0,005', FLOW_RANGE, '0,6'), ('temperature', '101',
                                                       'A hőmérséklet 0 és 100°C között lehet!', '40'))
        for field, text, message, restored in cases:
            with self.subTest(f'{field} {text}'):
                page.type_into(field, text)
                page.press_tab()
                self.assertEqual(page.message(), (INPUT_ERROR, message))
                if field == 'length' and text == 'abc':
                    page.shot('refused-length')
                page.close_message()
                self.assertEqual(page.element(field).get_attribute('value'), restored)
        # Accepted texts stay as typed, and nothing opens.
        page.type_into('flow', '100')
        page.press_tab()
        time.sleep(0.3)
        self.assertFalse(page.message_open())
        self.assertEqual(page.element('flow').get_attribute('value'), '100')

    def test_a_press_on_calculate_leaving_a_bad_field_calculates_after_the_message(self):
        page = self.page
        page.type_into('length', '10')
        page.type_into('flow', 'abc')
        actions = webdriver.ActionChains(self.driver)
        actions.move_to_element(page.element('calculate')).click_and_hold().perform()
        self.assertEqual(page.message(), (INPUT_ERROR, NOT_A_NUMBER))
        webdriver.ActionChains(self.driver).release().perform()
        page.close_message()
        self.assertEqual(page.element('flow').get_attribute('value'), '0,6')
        wait_for(lambda: page.element('result-5').text == '4117', what='the calculation after the message')
        self.assertFalse(page.message_open())

    def test_size_overview_shows_each_sizes_figures_in_its_band_colour(self):
        page = self.page
        page.type_into('flow', '0,6')
        page.element('size-overview').click()
        rows = self.driver.find_elements(By.CSS_SELECTOR, '#size-preview-rows tr')
        self.assertEqual(len(rows), 5)
        texts = [row.text.split() for row in rows]
        self.assertEqual(texts[2], ['DN25', '0,3315', '192'])
        self.assertEqual(texts[0][0], 'DN16')
        self.assertEqual(rows[2].value_of_css_property('background-color').replace('rgba', 'rgb')
                         .replace(', 1)', ')'), GREEN)
        self.assertEqual(rows[2].get_attribute('aria-current'), 'true')
        page.shot('size-overview')
        # A row chooses its size; nothing is calculated.
        rows[4].find_element(By.TAG_NAME, 'button').click()
        self.assertEqual(Select(page.element('pipe-size')).first_selected_option.text, 'DN40')
        self.assertTrue(page.element('size-preview').get_attribute('hidden'))
        self.assertEqual(page.element('result-5').text, '0')

    def test_copy_puts_text_and_html_on_the_clipboard(self):
        page = self.page
        self.driver.execute_cdp_cmd('Browser.grantPermissions', {
            'origin': self.server.url.rstrip('/'),
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite']})
        self.calculate(4, 1, 2, '10', '0,6', '40')
        wait_for(lambda: page.element('result-9').text == '0,19', what='the start-up case')
        page.element('copy').click()
        # The write is done once the page says so; reading before may find it half done.
        wait_for(lambda: page.element('copy-status').text == 'Másolva', what='the copy')
        clipboard = read_clipboard(self.driver)
        self.assertIn('Reynolds szám\t4117\t\n', clipboard.get('text/plain', ''), clipboard)
        self.assertIn('Térfogatáram\t0,6\tm3/óra\n', clipboard['text/plain'])
        self.assertIn('<td>Sűrűség</td><td>1021,92</td><td>kg/m3</td>', clipboard.get('text/html', ''))

    def test_heat_output_gives_the_flow(self):
        page = self.page
        page.element('heat-flow').click()
        wait_for(lambda: self.driver.execute_script('return document.getElementById("heat").open'),
                 what='the heat-output dialog')
        self.assertEqual(page.element('heat-flow').text, 'Hőteljesítményből…')
        self.assertEqual(page.element('heat-output').accessible_name.rstrip(':'), 'Hőteljesítmény [kW]')
        self.assertEqual(page.element('heat-difference').accessible_name.rstrip(':'), 'Hőfoklépcső [K]')
        page.type_into('heat-output', '24')
        page.type_into('heat-difference', '20')
        self.assertEqual(page.element('heat-flow-value').text, '1,1211')
        self.assertEqual(page.element('heat-capacity-value').text, '3771')
        self.assertEqual(page.element('heat-density-value').text, '1021,92')
        self.assertIn('tömegszázalék', page.element('heat-fluid').text)
        page.shot('heat-output')
        # A flow the flow field would refuse: its own message, and the dialog stays.
        page.type_into('heat-output', '5000')
        page.type_into('heat-difference', '1')
        page.element('heat-take').click()
        self.assertEqual(page.message(), (INPUT_ERROR, FLOW_RANGE))
        page.close_message()
        self.assertTrue(self.driver.execute_script('return document.getElementById("heat").open'))
        page.type_into('heat-output', '24')
        page.type_into('heat-difference', '20')
        page.element('heat-take').click()
        wait_for(lambda: not self.driver.execute_script('return document.getElementById("heat").open'),
                 what='the dialog closing')
        self.assertEqual(page.element('flow').get_attribute('value'), '1,1211')
        page.type_into('length', '10')
        page.element('calculate').click()
        wait_for(lambda: page.element('result-5').text == '7694', what='the calculation with the taken flow')

    def test_the_printed_sheet_holds_the_calculation(self):
        page = self.page
        self.calculate(4, 1, 2, '10', '0,6', '40')
        wait_for(lambda: page.element('result-9').text == '0,19', what='the start-up case')
        pdf = self.driver.execute_cdp_cmd('Page.printToPDF', {'printBackground': True})
        path = os.path.join(tempfile.mkdtemp(), 'sheet.pdf')
        with open(path, 'wb') as out:
            out.write(base64.b64decode(pdf['data']))
        text = ' '.join(subprocess.run(['pdftotext', '-layout', path, '-'], capture_output=True, text=True,
                                       check=True).stdout.split())
        for expected in ('Sorvane - Flow', 'Bemenő adatok', 'Az áramló közeg 40%-os propylénglikol-víz keverék',
                         'Csővezeték hossza 10 m', 'Számított adatok', 'Reynolds szám 4117',
                         'Surlódási nyomásveszteség 192 Pa/m', 'Minősítés Megfelelő',
                         'Csővezeték nyomásvesztesége 1921 Pa',
                         'Figyelem! A program csak az egyenes csővezeték szakaszok nyomásveszteségét számolja.'):
            self.assertIn(expected, text)
        self.assertNotIn('Eredmények másolása', text)  # the sheet, not the page


class PhonePage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.driver = chromium(phone=True)
        cls.page = Page(cls.driver, cls.server.url)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def test_one_column_no_sideways_scrolling_and_large_controls(self):
        page = self.page
        page.open()
        width, inner = self.driver.execute_script(
            'return [document.documentElement.scrollWidth, window.innerWidth]')
        self.assertLessEqual(width, inner)
        small = self.driver.execute_script('''
            return [...document.querySelectorAll('select, input, button')]
              .filter((e) => e.offsetParent !== null && e.offsetHeight < 44)
              .map((e) => e.id + ' ' + e.offsetHeight);''')
        self.assertEqual(small, [])
        page.type_into('length', '10')
        page.element('calculate').click()
        wait_for(lambda: page.element('result-5').text == '4117', what='the start-up case')
        self.assertEqual(page.bar(), GREEN)
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 390, 'height': 1500, 'deviceScaleFactor': 1, 'mobile': True})
        page.shot('phone')


class OfflinePage(unittest.TestCase):
    def test_after_one_visit_it_opens_and_calculates_without_a_network(self):
        server = Server()
        driver = chromium()
        try:
            page = Page(driver, server.url)
            page.open()
            wait_for(lambda: driver.execute_script(
                'return navigator.serviceWorker.ready.then(() => true)'), what='the service worker')
            driver.get(server.url)  # now under the service worker's control
            wait_for(lambda: driver.execute_script('return navigator.serviceWorker.controller !== null'),
                     what='the page under the service worker')
            server.stop()
            page.open()
            page.type_into('length', '10')
            page.element('calculate').click()
            wait_for(lambda: page.results() ==
                     '0,1703; 0,3315; 1021,92; 2,0817; 2,037; 4117; 0,0865; 192; 1921; 0,19',
                     what='the start-up case offline')
            page.shot('offline')
        finally:
            driver.quit()


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)

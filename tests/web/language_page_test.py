#!/usr/bin/python3
"""The page's language switch in a real headless Chromium: the English page
with the same digits written with the point, what the page holds carried
across (the lists, the fields, the circuit's work), the choice kept in the
browser's storage, a reader whose browser asks for English, and axe-core
clean in English at 1280 and 320 px.

    language_page_test.py PAGE_DIR [SCREENSHOT_DIR]
"""

import re
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

import page_test
from accessibility_test import violations
from page_test import Page, Server, chromium, wait_for

HUNGARIAN_LETTERS = re.compile('[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]')


class LanguageSwitch(unittest.TestCase):
    def setUp(self):
        self.server = Server()
        self.driver = chromium()
        self.page = Page(self.driver, self.server.url)

    def tearDown(self):
        self.driver.quit()
        self.server.stop()

    def ready(self):
        wait_for(lambda: self.driver.execute_script('return document.body.dataset.ready === "true"'),
                 what='the page becoming ready')

    def switch(self, language):
        link = self.driver.find_element(By.CSS_SELECTOR, 'main:not([hidden]) .language-switch')
        self.assertEqual(link.get_attribute('data-language'), language)
        link.click()
        wait_for(lambda: self.driver.execute_script(
            f'return document.documentElement.lang === "{language}" && document.body.dataset.ready === "true"'),
            what=f'the page in {language}')

    def fill_and_calculate(self, length, flow):
        page = self.page
        page.choose('fluid', 0)
        page.choose('pipe-type', 0)
        page.choose('pipe-size', 3)
        page.type_into('length', length)
        page.type_into('flow', flow)
        page.element('calculate').click()

    def test_english_has_the_same_digits_and_carries_what_was_typed(self):
        page = self.page
        page.open()
        self.assertEqual(self.driver.execute_script('return document.documentElement.lang'), 'hu')
        self.fill_and_calculate('12,5', '0,8')
        hungarian = page.results()
        self.assertIn(',', hungarian)

        self.switch('en')
        self.assertTrue(self.driver.current_url.endswith('/en.html'), self.driver.current_url)
        self.assertEqual(page.element('calculate').text, 'Calculate')
        self.assertEqual(Select(page.element('fluid')).first_selected_option.text, 'Water')
        self.assertEqual(Select(page.element('pipe-type')).first_selected_option.text, 'Copper pipe')
        self.assertEqual(self.driver.execute_script('return document.getElementById("pipe-size").selectedIndex'), 3)
        self.assertEqual(page.element('length').get_attribute('value'), '12.5')
        self.assertEqual(page.element('flow').get_attribute('value'), '0.8')
        self.assertEqual(page.element('length').accessible_name.rstrip(':'), 'Pipe length [m]')
        page.element('calculate').click()
        wait_for(lambda: page.results() != '0; 0; 0; 0; 0; 0; 0; 0; 0; 0', what='the results')
        self.assertEqual(page.results(), hungarian.replace(',', '.'))
        text = self.driver.execute_script('return document.body.innerText')
        self.assertIsNone(HUNGARIAN_LETTERS.search(text), HUNGARIAN_LETTERS.findall(text))
        page.shot('english')

        # A lone comma reads as the point; one that could group thousands is refused.
        page.type_into('length', '12,5')
        page.element('calculate').click()
        self.assertFalse(page.message_open())
        self.assertEqual(page.results(), hungarian.replace(',', '.'))
        page.type_into('flow', '1,500')
        page.element('calculate').click()
        self.assertEqual(page.message(), ('Invalid input', 'Please enter a number!'))
        page.close_message()

        # The choice is kept: the site's own page opens in English.
        page.open()
        self.assertTrue(self.driver.current_url.endswith('/en.html'), self.driver.current_url)
        self.switch('hu')
        self.assertEqual(page.element('calculate').text, 'Számítás')
        page.open()
        self.assertEqual(self.driver.execute_script('return document.documentElement.lang'), 'hu')

    def test_the_circuits_work_comes_along_unasked(self):
        page = self.page
        page.open()
        page.element('to-circuit').click()
        wait_for(lambda: page.element('circuit').is_displayed(), what='the circuit view')
        page.element('add-section').click()
        page.element('add-section').click()
        rows = lambda: len(self.driver.find_elements(By.CSS_SELECTOR, '#circuit-rows tr'))
        wait_for(lambda: rows() == 2, what='two sections')
        self.switch('en')
        self.assertTrue(page.element('circuit').is_displayed())
        wait_for(lambda: rows() == 2, what='the two sections in English')
        self.assertFalse(page.element('stored-circuit').is_displayed())
        self.assertEqual(page.element('add-section').text, 'Add section')
        heads = self.driver.execute_script(
            'return [...document.querySelectorAll("#circuit-columns th")].map((th) => th.innerText).join(" ")')
        self.assertIsNone(HUNGARIAN_LETTERS.search(heads), heads)
        page.shot('english-circuit')
        self.switch('hu')
        wait_for(lambda: rows() == 2, what='the two sections in Hungarian')
        self.assertFalse(page.element('stored-circuit').is_displayed())

    def test_a_browser_asking_for_english_gets_the_english_page(self):
        self.driver.quit()
        self.driver = chromium(language='en-US')
        self.page = Page(self.driver, self.server.url)
        self.page.open()
        self.assertTrue(self.driver.current_url.endswith('/en.html'), self.driver.current_url)
        self.assertEqual(self.page.element('calculate').text, 'Calculate')
        self.assertEqual(self.page.element('flow').get_attribute('value'), '0.6')
        # Its reader may still choose Hungarian, and keeps it.
        self.switch('hu')
        self.assertEqual(self.page.element('calculate').text, 'Számítás')
        # (with the reader's own separator, as the Hungarian page has always written)
        self.assertEqual(self.page.element('flow').get_attribute('value'), '0.6')
        self.page.open()
        self.assertEqual(self.driver.execute_script('return document.documentElement.lang'), 'hu')

    def test_where_the_storage_refuses_nothing_typed_is_lost(self):
        page = self.page
        page.open()
        self.driver.execute_script(
            'Storage.prototype.setItem = function () { throw new DOMException("full", "QuotaExceededError"); };')
        page.type_into('length', '12,5')
        # Circuit work the storage cannot keep: the switch waits, and says why.
        page.element('to-circuit').click()
        wait_for(lambda: page.element('circuit').is_displayed(), what='the circuit view')
        page.element('add-section').click()
        wait_for(lambda: page.element('circuit-storage').is_displayed(), what='the storage warning')
        self.driver.find_element(By.CSS_SELECTOR, 'main:not([hidden]) .language-switch').click()
        self.assertEqual(self.driver.execute_script('return document.documentElement.lang'), 'hu')
        self.assertTrue(page.element('circuit-storage').is_displayed())
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, '#circuit-rows tr')), 1)
        # With nothing unsaved (the circuit given up), the fields' texts come
        # along through the tab itself.
        page.element('new-circuit').click()
        page.answer('question-discard')
        wait_for(lambda: not self.driver.find_elements(By.CSS_SELECTOR, '#circuit-rows tr'), what='an empty circuit')
        wait_for(lambda: self.driver.execute_script('return !document.body.dataset.circuitUnkept'),
                 what='nothing left unkept')
        self.driver.execute_script('window.location.hash = ""')
        wait_for(lambda: page.element('window').is_displayed(), what='the calculation')
        self.switch('en')
        self.assertEqual(page.element('length').get_attribute('value'), '12.5')

    def test_english_is_clean_for_everyone_on_a_wide_screen_and_a_phone(self):
        self.driver.get(self.server.url + 'en.html')
        self.ready()
        self.assertEqual(violations(self.driver), [])
        self.driver.get(self.server.url + 'en.html#kor')
        self.ready()
        self.assertEqual(violations(self.driver), [])
        self.driver.set_window_size(320, 760)
        self.assertEqual(violations(self.driver), [])
        self.assertLessEqual(self.driver.execute_script('return document.documentElement.scrollWidth'), 320)
        self.page.shot('english-circuit-320')


if __name__ == '__main__':
    page_test.SHOTS = sys.argv[2] if len(sys.argv) > 2 else page_test.SHOTS
    unittest.main(argv=sys.argv[:1])

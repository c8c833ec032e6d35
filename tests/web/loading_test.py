#!/usr/bin/python3
"""How the web page loads, in a real headless Chromium: laid out before its
calculator arrives (no layout shift) and keeping what is typed meanwhile; a
clear message with a reload button where the calculator cannot load; and a
new version reaching a page kept offline, with a server that sends
Last-Modified but no Cache-Control, after at most one reload.

    loading_test.py PAGE_DIR [SCREENSHOT_DIR]
"""

import http.server
import os
import re
import shutil
import sys
import tempfile
import threading
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_test
from page_test import Page, chromium, wait_for

START_UP = '0,1703; 0,3315; 1021,92; 2,0817; 2,037; 4117; 0,0865; 192; 1921; 0,19'


class ControlledServer:
    """A page folder served on the loopback, as a common static server does
    (Last-Modified, no Cache-Control); the folder can be swapped, and a file
    slowed down or left out."""

    def __init__(self, folder):
        self.folder = folder
        self.delays = {}
        self.missing = set()
        server = self

        class Handler(page_test.QuietHandler):
            def do_GET(self):
                # The folder of the moment the request came (a browser opens
                # connections before it has anything to ask).
                self.directory = server.folder
                name = self.path.split('?')[0].lstrip('/')
                if name in server.missing:
                    self.send_error(404)
                    return
                time.sleep(server.delays.get(name, 0))
                super().do_GET()

        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.url = f'http://127.0.0.1:{self.httpd.server_address[1]}/'
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def page_copy(days_old):
    """A copy of the page whose files were last changed some days ago, so
    that a browser may keep them in its HTTP cache for a while without
    asking."""
    folder = tempfile.mkdtemp()
    shutil.copytree(page_test.PAGE, folder, dirs_exist_ok=True)
    stamp = time.time() - days_old * 86400
    for name in os.listdir(folder):
        os.utime(os.path.join(folder, name), (stamp, stamp))
    return folder


def layout_shift(driver):
    """The page's layout shift so far, as Lighthouse sums it."""
    return driver.execute_async_script('''
        const done = arguments[arguments.length - 1];
        let sum = 0;
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) if (!entry.hadRecentInput) sum += entry.value;
        }).observe({type: 'layout-shift', buffered: true});
        setTimeout(() => done(sum), 200);''')


class SlowCalculator(unittest.TestCase):
    """The calculator arrives two seconds after the page."""

    def setUp(self):
        self.server = ControlledServer(page_test.PAGE)
        self.server.delays['sorvane_flow.wasm'] = 2.0

    def tearDown(self):
        self.server.stop()

    def test_the_page_is_laid_out_before_it_and_keeps_what_is_typed_meanwhile(self):
        driver = chromium(phone=True)
        try:
            page = Page(driver, self.server.url)
            driver.get(self.server.url)
            self.assertNotEqual(driver.execute_script('return document.body.dataset.ready'), 'true')
            # Everything stands with its texts; Calculate is named, not yet usable.
            self.assertEqual(page.element('calculate').accessible_name, 'Számítás')
            self.assertFalse(page.element('calculate').is_enabled())
            self.assertEqual(page.element('result-caption-5').text, 'Reynolds szám:')
            self.assertEqual(page.element('length').get_attribute('value'), '0')
            page.shot('loading')
            page.type_into('length', '10')
            page.type_into('flow', '0,60')
            page.type_into('temperature', 'abc')
            wait_for(lambda: driver.execute_script('return document.body.dataset.ready === "true"'),
                     what='the calculator arriving')
            for field, text in (('length', '10'), ('flow', '0,60'), ('temperature', 'abc')):
                self.assertEqual(page.element(field).get_attribute('value'), text)
            self.assertLess(layout_shift(driver), 0.05)
            # What was typed is checked as if typed now: the temperature first.
            page.element('calculate').click()
            self.assertEqual(page.message(), (page_test.INPUT_ERROR, page_test.NOT_A_NUMBER))
            page.close_message()
            self.assertEqual(page.element('temperature').get_attribute('value'), '40')
            page.element('calculate').click()
            wait_for(lambda: page.results() == START_UP, what='the calculation with the texts typed early')
        finally:
            driver.quit()


class MissingCalculator(unittest.TestCase):
    def test_the_page_says_so_and_offers_to_reload(self):
        server = ControlledServer(page_test.PAGE)
        server.missing.add('sorvane_flow.wasm')
        driver = chromium()
        try:
            page = Page(driver, server.url)
            driver.get(server.url)
            wait_for(lambda: page.element('core-failed').is_displayed(), what='the message')
            self.assertIn('nem töltődött be', page.element('core-failed').text)
            reload = page.element('core-failed').find_element(By.TAG_NAME, 'button')
            self.assertEqual(reload.text, 'Újratöltés')
            self.assertEqual(page.element('calculate').accessible_name, 'Számítás')
            self.assertFalse(page.element('calculate').is_enabled())
            page.shot('calculator-missing')
            # Once the file is there again, the button brings the page up.
            server.missing.clear()
            reload.click()
            wait_for(lambda: driver.execute_script('return document.body.dataset.ready === "true"'),
                     what='the page after the reload')
            self.assertFalse(page.element('core-failed').is_displayed())
        finally:
            driver.quit()
            server.stop()


class BrokenDeployment(unittest.TestCase):
    """A half-copied deployment: the calculator cut to half its size (served
    with status 200), or a module of the page missing."""

    def test_a_half_downloaded_calculator_is_not_kept_and_the_page_recovers(self):
        broken = page_copy(days_old=30)
        wasm = os.path.join(broken, 'sorvane_flow.wasm')
        with open(wasm, 'rb') as f:
            whole = f.read()
        with open(wasm, 'wb') as f:
            f.write(whole[:len(whole) // 2])
        os.utime(wasm, (time.time() - 30 * 86400,) * 2)
        server = ControlledServer(broken)
        profile = tempfile.mkdtemp()
        driver = chromium(profile=profile)
        ready = 'return document.body.dataset.ready'
        try:
            page = Page(driver, server.url)
            driver.get(server.url)
            wait_for(lambda: driver.execute_script(ready) == 'failed', what='the broken calculator')
            self.assertTrue(page.element('core-failed').is_displayed())
            wait_for(lambda: driver.execute_script('return navigator.serviceWorker.ready.then(() => true)'),
                     what='the service worker')
            # The server is put right: within three reloads the page comes up.
            server.folder = page_test.PAGE
            for _ in range(3):
                driver.refresh()
                wait_for(lambda: driver.execute_script(ready) in ('true', 'failed'), what='the page loading')
                if driver.execute_script(ready) == 'true':
                    break
            self.assertEqual(driver.execute_script(ready), 'true')
        finally:
            driver.quit()
        # And after the browser is started again, from its kept copy, offline too.
        driver = chromium(profile=profile)
        try:
            driver.get(server.url)
            wait_for(lambda: driver.execute_script(ready) in ('true', 'failed'), what='the page after a restart')
            self.assertEqual(driver.execute_script(ready), 'true')
            server.missing.update(os.listdir(page_test.PAGE))  # the network gone: every file refused
            driver.refresh()
            wait_for(lambda: driver.execute_script(ready) in ('true', 'failed'), what='the page offline')
            self.assertEqual(driver.execute_script(ready), 'true')
        finally:
            driver.quit()
            server.stop()

    def test_a_missing_module_says_so(self):
        server = ControlledServer(page_test.PAGE)
        server.missing.add('circuit_view.js')
        driver = chromium()
        try:
            page = Page(driver, server.url)
            driver.get(server.url)
            wait_for(lambda: page.element('part-failed').is_displayed(), what='the message')
            self.assertIn('nem töltődött be', page.element('part-failed').text)
            self.assertEqual(page.element('part-failed').find_element(By.TAG_NAME, 'button').text, 'Újratöltés')
            server.missing.clear()
            page.element('part-failed').find_element(By.TAG_NAME, 'button').click()
            wait_for(lambda: driver.execute_script('return document.body.dataset.ready === "true"'),
                     what='the page after the reload')
        finally:
            driver.quit()
            server.stop()


class NewVersion(unittest.TestCase):
    def test_a_release_reaches_a_page_kept_offline_after_one_reload(self):
        first = page_copy(days_old=30)
        second = page_copy(days_old=20)
        # The second release: another text in its page and its script, and
        # so another service worker.
        with open(os.path.join(second, 'index.html'), encoding='utf-8') as f:
            html = f.read().replace('<head>', '<head>\n<meta name="release" content="B">', 1)
        with open(os.path.join(second, 'index.html'), 'w', encoding='utf-8') as f:
            f.write(html)
        with open(os.path.join(second, 'main.js'), 'a', encoding='utf-8') as f:
            f.write("\ndocument.documentElement.dataset.release = 'B';\n")
        worker = os.path.join(second, 'service-worker.js')
        with open(worker, encoding='utf-8') as f:
            text = re.sub(r"sorvane-flow-[0-9a-f]+", 'sorvane-flow-release-b', f.read())
        with open(worker, 'w', encoding='utf-8') as f:
            f.write(text)
        stamp = time.time() - 20 * 86400
        for name in ('index.html', 'main.js', 'service-worker.js'):
            os.utime(os.path.join(second, name), (stamp, stamp))

        server = ControlledServer(first)
        driver = chromium()
        try:
            page = Page(driver, server.url)
            page.open()
            wait_for(lambda: driver.execute_script('return navigator.serviceWorker.ready.then(() => true)'),
                     what='the service worker')
            page.open()
            wait_for(lambda: driver.execute_script('return navigator.serviceWorker.controller !== null'),
                     what='the page under the service worker')
            release = 'return [document.querySelector("meta[name=release]")?.content ?? "A",' \
                      ' document.documentElement.dataset.release ?? "A"]'
            self.assertEqual(driver.execute_script(release), ['A', 'A'])

            server.folder = second
            page.open()  # the next visit: the page kept offline, while the new one is fetched
            wait_for(lambda: page.element('new-version').is_displayed(), 20, 'the notice of the new version')
            self.assertIn('Új változat érhető el', page.element('new-version').text)
            page.shot('new-version')
            page.element('new-version').find_element(By.TAG_NAME, 'button').click()
            wait_for(lambda: driver.execute_script(release) == ['B', 'B'], 10, 'the new version')
            wait_for(lambda: driver.execute_script('return document.body.dataset.ready === "true"'),
                     what='the new version ready')
        finally:
            driver.quit()
            server.stop()


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)

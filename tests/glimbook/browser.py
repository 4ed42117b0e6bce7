"""Debian's chromium driven through chromium-driver by python3-selenium:
headless, with a profile of its own, and nothing that talks to the network
on its own (updates, sync, QUIC), so that any request seen came from the
page."""
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"


class Browser:
    """A browser of its own; `scripts=False` turns JavaScript off."""

    def __init__(self, scripts=True, width=1000, height=900):
        self.profile = tempfile.mkdtemp(prefix="glimbook-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--user-data-dir=" + self.profile,
                 "--window-size=%d,%d" % (width, height)]
        # The sandbox needs user namespaces that root inside a container lacks.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        for flag in flags:
            options.add_argument(flag)
        if not scripts:
            options.add_experimental_option(
                "prefs", {"profile.managed_default_content_settings.javascript": 2})
        # Chromium's own record of every network request, read back by requests().
        options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(DRIVER), options=options)

    def requests(self):
        """The requests the browser sent since the last call, as (URL, the
        reason it was blocked or None); the browser's own pages (chrome://)
        and data: URLs, which fetch nothing, left out."""
        import json
        sent, blocked = [], {}
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            params = message["params"]
            if message["method"] == "Network.requestWillBeSent":
                if not params["request"]["url"].startswith(("chrome://", "data:")):
                    sent.append((params["requestId"], params["request"]["url"]))
            elif message["method"] == "Network.loadingFailed" and params.get("blockedReason"):
                blocked[params["requestId"]] = params["blockedReason"]
        return [(url, blocked.get(request)) for request, url in sent]

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

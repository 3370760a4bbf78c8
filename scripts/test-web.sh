#!/usr/bin/env bash
# Builds the web game and plays it in Chromium as a phone. Screenshots go to build/web/screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh game web browser
scripts/build.sh web
cd tests/browser
npm install --no-package-lock --no-audit --no-fund --ignore-scripts --loglevel=error
node phone_test.mjs

"""Runs the art tests: /usr/bin/python3 tests/art/run.py (exit 1 on a failure)."""
import sys
import unittest
from pathlib import Path

here = Path(__file__).resolve().parent
sys.path.insert(0, str(here))
suite = unittest.defaultTestLoader.discover(str(here), pattern="test_*.py")
result = unittest.TextTestRunner(verbosity=1).run(suite)
failed = len(result.failures) + len(result.errors)
print(f"art: {result.testsRun - failed} passed, {failed} failed")
sys.exit(1 if failed else 0)

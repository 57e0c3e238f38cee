"""What the tests of the Python module share: the module's text built once, and mizwar-cli run on
the same input to compare with."""

import json
import os
import subprocess

import pytest

import mizwar

# The rendering the comparisons read: the standard orthography without marks.
RENDERING = 6


@pytest.fixture(scope="session")
def texts():
    """The module's text under a rendering, each built once."""
    built = {}

    def text(rendering):
        if rendering not in built:
            built[rendering] = mizwar.Quran(rendering=rendering)
        return built[rendering]

    return text


@pytest.fixture(scope="session")
def quran(texts):
    return texts(RENDERING)


# mizwar-cli runs without the runtimes preloaded into this interpreter for a sanitized module: a
# program built with clang's sanitizers carries its own runtime, and a second one makes it refuse
# to start.
CLI_ENV = {key: value for key, value in os.environ.items() if key != "LD_PRELOAD"}


def run_cli(*args, expect=0):
    """mizwar-cli COMMAND --json ARGS: its JSON document, or with expect != 0 its stderr."""
    command, *rest = args
    done = subprocess.run([os.environ["MIZWAR_CLI"], command, "--json", *rest],
                          capture_output=True, text=True, check=False, env=CLI_ENV)
    assert done.returncode == expect, done.stderr
    return json.loads(done.stdout) if expect == 0 else done.stderr


@pytest.fixture(scope="session")
def cli():
    return run_cli

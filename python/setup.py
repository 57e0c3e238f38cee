"""pip install --no-build-isolation ./python: builds the module with CMake from the checkout
this folder belongs to (the public text sources beside it, as for every build of Mizwar) and
installs the package. Needs only Debian's python3-setuptools and python3-pip: nothing is fetched.
With MIZWAR_BUILD naming a build folder of the checkout (not a sanitized one), its module is
brought up to date and installed instead of building one apart.
"""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent.parent


def project_version():
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(Mizwar VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    """The extension is the CMake target mizwar_python; only it (and what it needs) is built."""

    def build_extension(self, ext):
        if os.environ.get("MIZWAR_BUILD"):
            build = (ROOT / os.environ["MIZWAR_BUILD"]).resolve()
        else:
            build = pathlib.Path(self.build_temp).resolve() / "cmake"
            subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-G", "Ninja",
                            "-DCMAKE_BUILD_TYPE=Release", "-DMIZWAR_DESKTOP=OFF",
                            "-DMIZWAR_TESTS=OFF", "-DMIZWAR_BENCH=OFF",
                            f"-DPython3_EXECUTABLE={sys.executable}"], check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "mizwar_python"], check=True)
        built = next((build / "python" / "mizwar").glob("_engine*.so"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(built, target)


setup(
    name="mizwar",
    version=project_version(),
    description="Searches and counts in the text of the Quran: the engine of Mizwar",
    license="GPL-3.0-or-later",
    packages=["mizwar"],
    ext_modules=[Extension("mizwar._engine", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    python_requires=">=3.9",
)

# The extension of the Python module: the module on the library's sources,
# compiled in, so that it needs no libcblank installed. The rest of the
# package is described in pyproject.toml.
import glob
import sys

from setuptools import Extension, setup

# setuptools before 70 builds a wheel with the wheel package, and without it
# says only "invalid command 'bdist_wheel'".
if {"bdist_wheel", "dist_info"} & set(sys.argv):
    try:
        import wheel  # noqa: F401
    except ImportError:
        sys.exit("cblank: building the module needs the wheel package, which this Python lacks: "
                 "apt-get install python3-wheel, and make the virtual environment with "
                 "--system-site-packages (or pip install wheel), then install again")

setup(
    ext_modules=[
        Extension(
            "cblank._cblank",
            sources=[
                "python/cblank_module.cpp",
                "lib/cblank.cpp",
                "filter/vector_scans.cpp",
            ]
            # cblank99's tables: a file of rows for each language, and the
            # table of languages.
            + sorted(glob.glob("languages/*.cpp")),
            include_dirs=["lib", "filter", "languages"],
            # -O3, as CMake's release build: the loops of a str's characters
            # are then vectors.
            extra_compile_args=["-std=c++20", "-fvisibility=hidden", "-O3"],
        )
    ]
)

# The extension of the Python module: the module on the library's sources,
# compiled in, so that it needs no libcblank installed. The rest of the
# package is described in pyproject.toml.
from setuptools import Extension, setup

setup(
    ext_modules=[
        Extension(
            "cblank._cblank",
            sources=[
                "python/cblank_module.cpp",
                "lib/cblank.cpp",
                "filter/vector_scans.cpp",
                "filter/state_rows_c99.cpp",
                "filter/state_rows_c99_views.cpp",
            ],
            include_dirs=["lib", "filter"],
            extra_compile_args=["-std=c++20", "-fvisibility=hidden", "-O2"],
        )
    ]
)

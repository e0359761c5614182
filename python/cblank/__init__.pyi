import os
from typing import Iterable, Literal, Optional, Tuple, Union, overload

__all__ = ["BlankError", "Blanker", "blank", "language_of", "languages", "suffixes_of"]
__version__: str
languages: Tuple[str, ...]

_Keep = Union[str, Iterable[str]]
_Engine = Literal["compiled", "interpreter"]
# Any C-contiguous buffer of bytes is taken (collections.abc.Buffer from Python 3.12).
_BytesLike = Union[bytes, bytearray, memoryview]
_Path = Union[str, bytes, "os.PathLike[str]", "os.PathLike[bytes]"]

class BlankError(ValueError):
    """A NUL byte ended the text, or it began with a UTF-16 mark."""

    offset: int
    """The NUL byte's offset in the text (in characters for a str), or 0 for a UTF-16 mark."""

@overload
def blank(text: _BytesLike, keep: _Keep = "code,strings", language: str = "c", *,
          engine: _Engine = "compiled") -> bytes: ...
@overload
def blank(text: str, keep: _Keep = "code,strings", language: str = "c", *,
          engine: _Engine = "compiled") -> str: ...
def suffixes_of(language: str, /) -> Tuple[str, ...]: ...
def language_of(path: Optional[_Path], /, text: Union[str, _BytesLike, None] = None) -> str: ...

class Blanker:
    def __init__(self, keep: _Keep = "code,strings", language: str = "c", *,
                 engine: _Engine = "compiled") -> None: ...
    def feed(self, data: _BytesLike, /) -> bytes:
        """The blanked chunk; at a NUL byte, what comes before it, and the next call raises BlankError."""
    def finish(self) -> bytes:
        """What is still held; raises BlankError where the text held a NUL byte that no feed raised."""

import os
from typing import Iterable, Literal, Tuple, Union, overload

__all__ = ["BlankError", "Blanker", "blank", "language_of", "languages"]
__version__: str
languages: Tuple[str, ...]

_Keep = Union[str, Iterable[str]]
_Engine = Literal["compiled", "interpreter"]

class BlankError(ValueError):
    """A NUL byte ended the text, or it began with a UTF-16 mark."""

    offset: int
    """The NUL byte's offset in the text (in characters for a str), or 0 for a UTF-16 mark."""

@overload
def blank(text: bytes, keep: _Keep = "code,strings", language: str = "c", *,
          engine: _Engine = "compiled") -> bytes: ...
@overload
def blank(text: str, keep: _Keep = "code,strings", language: str = "c", *,
          engine: _Engine = "compiled") -> str: ...
def language_of(path: Union[str, "os.PathLike[str]"], /) -> str: ...

class Blanker:
    def __init__(self, keep: _Keep = "code,strings", language: str = "c", *,
                 engine: _Engine = "compiled") -> None: ...
    def feed(self, data: bytes, /) -> bytes:
        """The blanked chunk; at a NUL byte, what comes before it, and the next call raises BlankError."""
    def finish(self) -> bytes:
        """What is still held; raises BlankError where the text held a NUL byte."""

"""Reading the pipeline's tables: export rows, loop ranges, colour swaps and the palette."""
import itertools
import re
import shlex
from pathlib import Path


class ArtError(Exception):
    """A fault in a source: the message names the file (and line) it comes from."""


def read_rows(path):
    """Yields (line number, fields) for every non-blank, non-comment line; fields are split like a shell."""
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        # A comment is a line starting with '#', or '# ' after a value, so colours like #ff8fbb stay values.
        stripped = "" if line.lstrip().startswith("#") and not re.match(r"\s*#[0-9a-fA-F]{6}\b", line) \
            else re.sub(r"\s#(\s.*)?$", "", line).strip()
        if not stripped:
            continue
        try:
            yield number, shlex.split(stripped)
        except ValueError as err:
            raise ArtError(f"{path}:{number}: {err}") from None


def read_palette(path):
    """Maps 'rose-base' (and 'rose base') to '#ff8fbb' from a GIMP palette."""
    names = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        m = re.match(r"\s*(\d+)\s+(\d+)\s+(\d+)\s+(.+?)\s+#[0-9a-fA-F]{6}\s*$", line)
        if m:
            hexcode = "#%02x%02x%02x" % tuple(int(m.group(i)) for i in (1, 2, 3))
            names[m.group(4).replace(" ", "-")] = hexcode
    return names


def parse_range(text):
    """'0..10' -> [0..10]; '1,3,5' -> [1, 3, 5]; 'a,b' -> ['a', 'b']; '0..4,7' mixes both."""
    values = []
    for piece in text.split(","):
        m = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", piece)
        if m:
            values.extend(range(int(m.group(1)), int(m.group(2)) + 1))
        elif re.fullmatch(r"-?\d+", piece):
            values.append(int(piece))
        else:
            values.append(piece)
    return values


def parse_pair(text, where, kind=float, sep=","):
    parts = text.split(sep)
    if len(parts) == 1:
        parts = parts * 2
    if len(parts) != 2:
        raise ArtError(f"{where}: expected two numbers in {text!r}")
    try:
        return kind(parts[0]), kind(parts[1])
    except ValueError:
        raise ArtError(f"{where}: expected two numbers in {text!r}") from None


def expand(fields, loops):
    """Every combination of the loop variables, with {name} (and {name+1} style offsets) filled in."""
    names = list(loops)
    for combo in itertools.product(*(loops[n] for n in names)):
        env = dict(zip(names, combo))

        def fill(text):
            def sub(m):
                name, offset = m.group(1), m.group(2)
                if name not in env:
                    return m.group(0)
                value = env[name]
                return str(value + int(offset)) if offset else str(value)

            return re.sub(r"\{(\w+)([+-]\d+)?\}", sub, text)

        yield env, [fill(f) for f in fields]


def read_swaps(path, palette):
    """A swap table: KEY then old=new colour pairs; colours are hex or palette names. Returns {key: [(old, new)]}."""
    table = {}
    for number, fields in read_rows(path):
        key, pairs = fields[0], []
        for pair in fields[1:]:
            if "=" not in pair:
                raise ArtError(f"{path}:{number}: {pair!r} is not old=new")
            old, new = (colour(c, palette, f"{path}:{number}") for c in pair.split("=", 1))
            pairs.append((old, new))
        table[key] = pairs
    return table


def colour(text, palette, where):
    text = text.strip()
    if re.fullmatch(r"#[0-9a-fA-F]{6}", text):
        return text.lower()
    if text in palette:
        return palette[text]
    raise ArtError(f"{where}: unknown colour {text!r}")

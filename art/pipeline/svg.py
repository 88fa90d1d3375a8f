"""Turning one element of an SVG source into a picture of a given size, centred where the export says."""
import copy
import re
import subprocess
from pathlib import Path

from lxml import etree

from tables import ArtError

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
SCENE_HEIGHT = 1024  # scene y grows upward; SVG y = SCENE_HEIGHT - scene y

_parsed = {}


def load(path):
    """Parses a source once per run; a broken file is an error that names it."""
    path = Path(path).resolve()
    if path not in _parsed:
        try:
            _parsed[path] = etree.parse(str(path), etree.XMLParser(remove_blank_text=False, huge_tree=True))
        except (OSError, etree.XMLSyntaxError) as err:
            raise ArtError(f"{path}: cannot read the drawing: {err}") from None
        # Two elements of one id (a gradient and a group, say) make a reference pick one silently.
        seen = set()
        for el in _parsed[path].iter():
            if isinstance(el.tag, str) and el.get("id") is not None:
                if el.get("id") in seen:
                    raise ArtError(f"{path}: the id {el.get('id')!r} is used twice")
                seen.add(el.get("id"))
    return _parsed[path]


def _href(el):
    return el.get(f"{{{XLINK}}}href") or el.get("href")


def _rename_ids(tree_root, prefix):
    """Prefixes every id inside a copied part so that two copies never clash, and fixes the references."""
    ids = {el.get("id") for el in tree_root.iter() if isinstance(el.tag, str) and el.get("id")}
    if not ids:
        return
    pattern = re.compile(r"url\(#([^)]+)\)")
    for el in tree_root.iter():
        if not isinstance(el.tag, str):
            continue
        if el.get("id") in ids:
            el.set("id", prefix + el.get("id"))
        for attr, value in list(el.attrib.items()):
            if "url(#" in value:
                el.set(attr, pattern.sub(lambda m: f"url(#{prefix}{m.group(1)})" if m.group(1) in ids else m.group(0),
                                         value))
            if attr in (f"{{{XLINK}}}href", "href") and value.startswith("#") and value[1:] in ids:
                el.set(attr, "#" + prefix + value[1:])


def inline_parts(doc, base, depth=0, counter=None):
    """Replaces <use href="other.svg#id"> by a copy of that file (hidden) and a local use of the element.

    The whole part file comes along, so the element may itself use other groups of its file; its ids are
    prefixed, so the same part can be used any number of times.
    """
    counter = counter if counter is not None else [0]
    if depth > 8:
        raise ArtError(f"{base}: parts include each other too deeply")
    base = Path(base).resolve()
    for use in list(doc.iter(f"{{{SVG}}}use")):
        ref = _href(use)
        if not ref or "#" not in ref or ref.startswith("#"):
            continue
        file_part, element_id = ref.split("#", 1)
        part_path = (base.parent / file_part).resolve()
        if part_path == base:
            use.set(f"{{{XLINK}}}href", "#" + element_id)
            continue
        part_root = copy.deepcopy(load(part_path).getroot())
        if not part_root.xpath("//*[@id=$i]", i=element_id):
            raise ArtError(f"{part_path}: no element with id {element_id!r} (used by {base})")
        inline_parts(part_root, part_path, depth + 1, counter)
        counter[0] += 1
        prefix = f"p{counter[0]}_"
        holder = etree.Element(f"{{{SVG}}}g")
        hidden = etree.SubElement(holder, f"{{{SVG}}}defs")
        for child in list(part_root):
            hidden.append(child)
        _rename_ids(holder, prefix)
        local = etree.SubElement(holder, f"{{{SVG}}}use")
        local.set(f"{{{XLINK}}}href", "#" + prefix + element_id)
        for attr in ("transform", "x", "y", "style", "opacity", "class"):
            if use.get(attr) is not None:
                local.set(attr, use.get(attr))
        use.getparent().replace(use, holder)


def isolate(path, element_id, swaps=()):
    """Returns SVG text showing only element_id (with all defs), its colours swapped as asked."""
    doc = copy.deepcopy(load(path).getroot())
    inline_parts(doc, path)
    if element_id not in ("*", "-"):
        found = doc.xpath("//*[@id=$i]", i=element_id)
        if not found:
            raise ArtError(f"{path}: no element with id {element_id!r}")
        target = found[0]
        hidden = etree.Element(f"{{{SVG}}}defs")
        for child in list(doc):
            hidden.append(child)
        doc.append(hidden)
        use = etree.SubElement(doc, f"{{{SVG}}}use")
        use.set(f"{{{XLINK}}}href", "#" + element_id)
        # The exported group's ancestors may carry transforms (editor layers); keep them.
        chain = []
        parent = target.getparent()
        while parent is not None and parent is not hidden:
            if parent.get("transform"):
                chain.append(parent.get("transform"))
            parent = parent.getparent()
        if chain:
            use.set("transform", " ".join(reversed(chain)))
        if target.tag == f"{{{SVG}}}symbol":
            target.tag = f"{{{SVG}}}g"
    text = etree.tostring(doc, encoding="unicode")
    for old, new in swaps:
        text = re.sub(re.escape(old), new, text, flags=re.IGNORECASE)
    return text


def frame(text, centre, size, scale):
    """Sets the viewBox so that centre (SVG units) lands in the middle of a size-pixel picture at scale."""
    doc = etree.fromstring(text.encode())
    w, h = size
    sx, sy = scale
    vw, vh = w / sx, h / sy
    doc.set("viewBox", f"{centre[0] - vw / 2:.4f} {centre[1] - vh / 2:.4f} {vw:.4f} {vh:.4f}")
    doc.set("width", str(w))
    doc.set("height", str(h))
    doc.set("preserveAspectRatio", "none")
    return etree.tostring(doc)


def render(svg_bytes, size, where):
    """Renders through librsvg; returns PNG bytes."""
    w, h = size
    run = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-b", "none"],
                         input=svg_bytes, capture_output=True)
    if run.returncode != 0 or not run.stdout:
        raise ArtError(f"{where}: librsvg failed: {run.stderr.decode(errors='replace').strip()}")
    return run.stdout

#!/usr/bin/env python3
"""Checks the wardrobe's touch boxes: every page of the category and item panels, with the boxes the game gets
from the places in Classes/dressup/ and the picture sizes of exports.tsv (the shared "none" card's from its own
table). A box is a picture's size centred on its place, edges included, as a tap tests it. Reports every pair of
boxes on one page that overlap and every box that leaves the panel; exits 1 if there is any.

    python3 art/dressup/check_boxes.py
"""
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CODE = ROOT / "Classes" / "dressup"
SCREEN_W = 768  # thumbnails parked past the screen's right edge are never on a page


def strip_comments(text):
    return re.sub(r"//[^\n]*", "", text)


def read_code():
    setup = strip_comments((CODE / "dressupView.cpp").read_text())
    wardrobe = strip_comments((CODE / "dressupView_Wardrobe.cpp").read_text())
    header = strip_comments((CODE / "dressupView.h").read_text())

    points = {name: (float(x), float(y))
              for name, x, y in re.findall(r"Vec2 (k\w+)\{([\d.]+), ([\d.]+)\}", setup)}
    for name, x, y in re.findall(r"(k\w+)\{([\d.]+), ([\d.]+)\}", setup):
        points.setdefault(name, (float(x), float(y)))

    def place(token):
        token = token.strip()
        if token in points:
            return points[token]
        x, y = re.fullmatch(r"\{([\d.]+), ([\d.]+)\}", token).groups()
        return float(x), float(y)

    def places_of(body):
        return [place(t) for t in re.findall(r"\{[\d.]+, [\d.]+\}|k\w+", body)]

    cats = re.search(r"kCategoryPlaces\[\] = \{\{\},(.*?)\};", setup, re.S).group(1)
    category_places = [None] + places_of(cats)

    table = re.search(r"kItemPlaces\[\] = \{\s*\{\},(.*?)\n\};", setup, re.S).group(1)
    item_places = [None]
    for count, body in re.findall(r"\{(\d+), \{(.*?\}?)\}\}", table, re.S):
        at = places_of(body)
        if len(at) != int(count):
            sys.exit(f"kItemPlaces: a row says {count} places and gives {len(at)}")
        item_places.append(at)

    page_tables = {name: [(int(a), int(b)) for a, b in re.findall(r"\{(\d+), (\d+)\}", body)]
                   for name, body in re.findall(r"Page (k\w+)\[\] = \{(.*?)\};", wardrobe, re.S)}
    uses = re.findall(r"\{\"[^\"]+\", (k\w+)\}", wardrobe)
    pages = [None] + [page_tables[u] for u in uses]

    counts = [int(v) for v in re.search(r"itemCount\{([\d, ]+)\}", header).group(1).split(",")]
    first_page = int(re.search(r"kFirstPageCategories = (\d+)", header).group(1))
    return points, category_places, item_places, pages, counts, first_page


def expand(value, names):
    return re.sub(r"\{(\w+)\}", lambda m: str(names[m.group(1)]), value)


def read_range(text):
    values = []
    for part in text.split(","):
        a, _, b = part.partition("..")
        values += list(range(int(a), int(b) + 1)) if b else [int(a)]
    return values


def read_sizes(table):
    sizes = {}
    for line in table.read_text().splitlines():
        line = line.split("# ")[0].strip()
        if not line or line.startswith("#"):
            continue
        fields = line.split()
        name, size, options = fields[0], fields[4], fields[5:]
        w, h = (int(v) for v in size.split("x"))
        ranges = {}
        for option in options:
            key, _, value = option.partition("=")
            if value and key not in ("scale", "swap", "fit", "card"):
                ranges[key] = read_range(value)
        combos = [{}]
        for key, values in ranges.items():
            combos = [dict(c, **{key: v}) for c in combos for v in values]
        for combo in combos:
            sizes[expand(name, combo)] = (w, h)
    return sizes


class Box:
    def __init__(self, label, at, size):
        self.label, (self.x, self.y), (self.w, self.h) = label, at, size

    @property
    def edges(self):
        return self.x - self.w / 2, self.y - self.h / 2, self.x + self.w / 2, self.y + self.h / 2

    def overlaps(self, other):
        l1, b1, r1, t1 = self.edges
        l2, b2, r2, t2 = other.edges
        return l1 <= r2 and l2 <= r1 and b1 <= t2 and b2 <= t1

    def inside(self, other):
        l1, b1, r1, t1 = self.edges
        l2, b2, r2, t2 = other.edges
        return l1 >= l2 and r1 <= r2 and b1 >= b2 and t1 <= t2

    def __str__(self):
        l, b, r, t = self.edges
        return f"{self.label} {l:g}-{r:g} x {b:g}-{t:g}"


def check_page(title, panel, tools, thumbs):
    faults = []
    for i, a in enumerate(thumbs):
        if not a.inside(panel):
            faults.append(f"{title}: {a} leaves the panel {panel}")
        for b in tools + thumbs[i + 1:]:
            if a.overlaps(b):
                faults.append(f"{title}: {a} overlaps {b}")
    return faults


def main():
    points, category_places, item_places, pages, counts, first_page = read_code()
    sizes = read_sizes(HERE / "exports.tsv")
    local = set(sizes)
    sizes.update((k, v) for k, v in read_sizes(ROOT / "art" / "common" / "exports.tsv").items() if k == "M_sidenone.png")

    def box(label, picture, at):
        return Box(label, at, sizes[picture])

    panel = box("panel", "dressup_panel.png", points["kPanelBgAt"])
    nxt = box("next arrow", "dressup_next.png", points["kNextAt"])
    prev = box("previous arrow", "dressup_prev.png", points["kPrevAt"])
    faults = []

    category_tab = box("category tab", "dressup_backSubPanel.png", points["kCategoryTabAt"])
    for page, shown in ((1, range(1, first_page + 1)), (2, range(first_page + 1, len(category_places)))):
        thumbs = [box(f"dressup_mainThumb{c}", f"dressup_mainThumb{c}.png", category_places[c]) for c in shown]
        faults += check_page(f"categories page {page}", panel, [nxt, prev, category_tab], thumbs)

    item_tab = box("item tab", "dressup_backMainPanel.png", points["kItemTabAt"])
    pages_checked = 0
    for c in range(1, len(pages)):
        places = item_places[c]
        for p, (first, last) in enumerate(pages[c], 1):
            thumbs = []
            for n in range(first, min(last, counts[c]) + 1):
                at = places[n] if n < len(places) else points["kParkedThumb"]
                if at[0] - 100 > SCREEN_W:
                    continue
                picture = "M_sidenone.png" if n == 0 else f"dressup_sidethumb_{c}_{n}.png"
                label = picture[:-4] if picture in local else f"{picture[:-4]} (from art/common)"
                thumbs.append(box(label, picture, at))
            faults += check_page(f"category {c} page {p}", panel, [nxt, prev, item_tab], thumbs)
            pages_checked += 1

    for fault in faults:
        print(fault)
    print(f"{pages_checked} item pages and 2 category pages checked: {len(faults) or 'no'} overlaps")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

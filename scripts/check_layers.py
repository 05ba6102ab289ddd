"""Checks the includes between the code's folders against the house rules of docs/ARCHITECTURE.md.

Usage: check_layers.py [--table] [ROOT]. Prints each breach as "file:line: includes X (why not)"
and exits 1 on any; --table prints the layer table as the architecture page shows it.
"""

import os
import re
import sys

ARROWS = "scripts/layers.txt"
RATCHET = "scripts/root-includes.txt"
DOC = "docs/ARCHITECTURE.md"
SCANNED = ("engine", "game", "tests", "bench", "fuzz", "tools")
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".inl")
ROOT_HEADERS = ("game/Launcher.h", "game/Main.h", "game/window/Garage.h")
ROOT_FILE = re.compile(r"game/((Launcher|Main|Application)\.\w+|cargame\.cpp)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LINKED = re.compile(r"engine::(\w+)")


def data_lines(path):
    """(line number, text) of each line of a data file that is neither blank nor a comment."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if line.strip() and not line.startswith("#"):
                yield number, line.strip()


def read_arrows(root):
    arrows = {}
    for _, line in data_lines(os.path.join(root, ARROWS)):
        layer, _, lower = line.partition(":")
        arrows[layer.strip()] = lower.split()
    return arrows


def find_cycle(arrows):
    """The layers of one cycle along the arrows, its first layer repeated at its end; or None."""
    done, path = set(), []

    def visit(layer):
        if layer in path:
            return path[path.index(layer) :] + [layer]
        if layer in done:
            return None
        path.append(layer)
        cycle = next(filter(None, map(visit, arrows.get(layer, []))), None)
        path.pop()
        done.add(layer)
        return cycle

    return next(filter(None, map(visit, arrows)), None)


def reach(arrows):
    """For each layer, every layer its arrows reach (on a table without a cycle)."""
    reached = {}

    def below(layer):
        if layer not in reached:
            reached[layer] = set()
            for lower in arrows.get(layer, []):
                reached[layer] |= {lower} | below(lower)
        return reached[layer]

    for layer in arrows:
        below(layer)
    return reached


def table(arrows):
    rows = ["| layer | arrows (the engine layers its CMake file links) |", "|---|---|"]
    for layer, lower in arrows.items():
        rows.append(f"| `{layer}` | {', '.join(f'`{name}`' for name in lower) or 'none'} |")
    return "\n".join(rows) + "\n"


def source_files(root):
    for top in SCANNED:
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders[:] = sorted(d for d in subfolders if d != "node_modules" and d[0] != ".")
            for name in sorted(f for f in files if f.endswith(SOURCES)):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def includes(root, path):
    """(line number, included path) of each include; a quoted one found beside the file is
    given from the root."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, resolve(root, path, match.group(1), match.group(2))


def resolve(root, path, quote, included):
    beside = os.path.normpath(os.path.join(os.path.dirname(path), included)).replace(os.sep, "/")
    if quote == '"' and os.path.isfile(os.path.join(root, beside)):
        return beside
    return included


def folders(path):
    """The first three folder names of a path, "" for those it lacks."""
    return (path.split("/") + ["", "", ""])[:3]


class Check:
    def __init__(self, root):
        self.root = root
        self.arrows = read_arrows(root)
        self.reached = reach(self.arrows)
        ratchet = data_lines(os.path.join(root, RATCHET))
        self.listed = {tuple(line.split()): number for number, line in ratchet}
        self.seen = set()
        self.files = 0
        self.breaches = []

    def breach(self, where, what, why):
        self.breaches.append(f"{where}: {what} ({why})")

    def run(self):
        cycle = find_cycle(self.arrows)
        if cycle:
            return self.breach(ARROWS, "arrows form a cycle", " -> ".join(cycle))
        self.check_table()
        for path in source_files(self.root):
            self.files += 1
            for number, included in includes(self.root, path):
                self.check_include(f"{path}:{number}", path, included)
        self.check_ratchet()
        self.check_doc()

    def check_table(self):
        for layer in sorted(os.listdir(os.path.join(self.root, "engine"))):
            if layer not in self.arrows:
                self.breach(f"engine/{layer}", "a layer without a row", f"add it to {ARROWS}")
        for layer, lower in self.arrows.items():
            for name in set(lower) - set(self.arrows):
                self.breach(ARROWS, f"{layer} has an arrow to {name}", f"{name} has no row")
            self.check_cmake(layer)

    def check_cmake(self, layer):
        path = f"engine/{layer}/CMakeLists.txt"
        if not os.path.isfile(os.path.join(self.root, path)):
            return
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                for lower in LINKED.findall(line):
                    if not self.may_include(layer, lower):
                        why = f"layer {layer} may not include {lower}"
                        self.breach(f"{path}:{number}", f"links engine::{lower}", why)

    def may_include(self, layer, lower):
        return lower == layer or lower in self.reached.get(layer, set())

    def check_include(self, where, path, included):
        self.check_detail(where, path, included)
        if path.startswith("engine/"):
            self.check_layer(where, path, included)
        else:
            self.check_root_header(where, path, included)

    def check_detail(self, where, path, included):
        top, layer, detail = folders(included)
        if top != "engine" or detail != "detail":
            return
        if folders(path)[:2] not in (["engine", layer], ["tests", layer]):
            why = f"only layer {layer} and tests/{layer} may include its detail/"
            self.breach(where, f"includes {included}", why)

    def check_layer(self, where, path, included):
        top, layer, _ = folders(included)
        if top not in SCANNED:
            return
        owner, lower = folders(path)[1], layer if top == "engine" else top
        if not self.may_include(owner, lower):
            self.breach(where, f"includes {included}", f"layer {owner} may not include {lower}")

    def check_root_header(self, where, path, included):
        if included not in ROOT_HEADERS or not path.startswith("game/") or ROOT_FILE.match(path):
            return
        if os.path.splitext(path)[0] == os.path.splitext(included)[0]:
            return
        if (path, included) in self.listed:
            return self.seen.add((path, included))
        why = "below the game's root only the root includes it"
        self.breach(where, f"includes {included}", why)

    def check_ratchet(self):
        for listed, number in self.listed.items():
            if listed not in self.seen:
                what = f"{' no longer includes '.join(listed)}"
                self.breach(f"{RATCHET}:{number}", what, "take the line off the list")

    def check_doc(self):
        with open(os.path.join(self.root, DOC), encoding="utf-8") as f:
            if table(self.arrows) not in f.read():
                why = "paste what scripts/check-layers --table prints"
                self.breach(DOC, f"does not show the table of {ARROWS}", why)

    def report(self):
        if self.breaches:
            return "\n".join(self.breaches)
        return f"layers: {self.files} files include as the {len(self.arrows)} layers' table allows"


def main(args):
    here = os.path.dirname(os.path.abspath(__file__))
    root = next((a for a in args if a != "--table"), os.path.join(here, ".."))
    if "--table" in args:
        sys.stdout.write(table(read_arrows(root)))
        return 0
    check = Check(root)
    check.run()
    print(check.report())
    return 1 if check.breaches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

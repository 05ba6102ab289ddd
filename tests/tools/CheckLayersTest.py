"""Runs scripts/check-layers over small made-up trees: each case changes one tree that keeps every
rule and names the lines the check must print (none: it passes)."""

import os
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "scripts", "check-layers")

GOOD = {
    "scripts/layers.txt": "# from the bottom up\nlog:\napp: log\ndisplay: app\n",
    "scripts/root-includes.txt": "# still including\ngame/view/Old.cpp game/Launcher.h\n",
    "engine/log/Log.h": "",
    "engine/log/Log.cpp": '#include "engine/log/Log.h"\n',
    "engine/app/CMakeLists.txt": "engine_library(app PRIVATE_DEPS engine::log)\n",
    "engine/app/Files.h": '#include <string>\n#include "engine/log/Log.h"\n',
    "engine/app/Files.cpp": '#include "engine/app/Files.h"\n#include "detail/Worker.h"\n',
    "engine/app/detail/Worker.h": "",
    "engine/display/CMakeLists.txt": "engine_library(display PUBLIC_DEPS engine::app)\n",
    "engine/display/Sprite.h": '#include "engine/log/Log.h"\n',
    "engine/display/Sprite.cpp": '#include "engine/display/Sprite.h"\n',
    "tests/app/WorkerTest.cpp": '#include "engine/app/detail/Worker.h"\n',
    "tests/game/LauncherTest.cpp": '#include "game/Launcher.h"\n#include "game/window/Garage.h"\n',
    "bench/game/StartBench.cpp": '#include "game/Main.h"\n',
    "game/Launcher.h": '#include "engine/display/Sprite.h"\n',
    "game/Launcher.cpp": '#include "game/Launcher.h"\n#include "game/window/Garage.h"\n',
    "game/Main.h": "",
    "game/Main.cpp": '#include "game/Main.h"\n#include "game/Launcher.h"\n',
    "game/cargame.cpp": '#include "game/Main.h"\n',
    "game/window/Garage.h": "",
    "game/window/Garage.cpp": '#include "game/window/Garage.h"\n',
    "game/view/Old.cpp": '#include "engine/app/Files.h"\n#include "game/Launcher.h"\n',
}

RATCHET = "scripts/root-includes.txt"
DOC = "docs/ARCHITECTURE.md"
DETAIL = "(only layer app and tests/app may include its detail/)"
ROOT = "(below the game's root only the root includes it)"

CASES = [
    ("a tree that keeps every rule", {}, []),
    (
        "an upward include",
        {"engine/app/Files.h": '#include "engine/display/Sprite.h"\n'},
        ["engine/app/Files.h:1: includes engine/display/Sprite.h (layer app may not include display)"],
    ),
    (
        "a relative include up a layer",
        {"engine/log/Log.cpp": '#include "engine/log/Log.h"\n#include "../app/Files.h"\n'},
        ["engine/log/Log.cpp:2: includes engine/app/Files.h (layer log may not include app)"],
    ),
    (
        "the engine including the game",
        {"engine/display/Sprite.h": "#include <game/Main.h>\n"},
        ["engine/display/Sprite.h:1: includes game/Main.h (layer display may not include game)"],
    ),
    (
        "a layer above including a foreign detail/",
        {"engine/display/Sprite.cpp": '#include "engine/app/detail/Worker.h"\n'},
        [f"engine/display/Sprite.cpp:1: includes engine/app/detail/Worker.h {DETAIL}"],
    ),
    (
        "the game and another layer's tests including a foreign detail/",
        {
            "game/view/New.cpp": '#include "engine/app/detail/Worker.h"\n',
            "tests/display/SpriteTest.cpp": '#include "engine/app/detail/Worker.h"\n',
        },
        [
            f"game/view/New.cpp:1: includes engine/app/detail/Worker.h {DETAIL}",
            f"tests/display/SpriteTest.cpp:1: includes engine/app/detail/Worker.h {DETAIL}",
        ],
    ),
    (
        "a new root-header include below the root",
        {"game/window/Map.cpp": '#include "engine/app/Files.h"\n#include "game/Main.h"\n'},
        [f"game/window/Map.cpp:2: includes game/Main.h {ROOT}"],
    ),
    (
        "a listed file including another root header",
        {"game/view/Old.cpp": '#include "game/Launcher.h"\n#include "game/window/Garage.h"\n'},
        [f"game/view/Old.cpp:2: includes game/window/Garage.h {ROOT}"],
    ),
    (
        "a listed file that no longer includes its root header",
        {"game/view/Old.cpp": '#include "engine/app/Files.h"\n'},
        [
            f"{RATCHET}:2: game/view/Old.cpp no longer includes game/Launcher.h"
            " (take the line off the list)"
        ],
    ),
    (
        "arrows that form a cycle",
        {"scripts/layers.txt": "log: display\napp: log\ndisplay: app\n"},
        ["scripts/layers.txt: arrows form a cycle (log -> display -> app -> log)"],
    ),
    (
        "an arrow to a layer without a row",
        {"scripts/layers.txt": "log:\napp: log\ndisplay: app net\n"},
        ["scripts/layers.txt: display has an arrow to net (net has no row)"],
    ),
    (
        "an engine folder without a row",
        {"engine/store/Store.h": ""},
        ["engine/store: a layer without a row (add it to scripts/layers.txt)"],
    ),
    (
        "a CMake file linking a layer above",
        {"engine/app/CMakeLists.txt": "engine_library(app\n  PRIVATE_DEPS engine::display)\n"},
        [
            "engine/app/CMakeLists.txt:2: links engine::display"
            " (layer app may not include display)"
        ],
    ),
    (
        "an architecture page showing an old table",
        {DOC: "| layer | arrows (the engine layers its CMake file links) |\n|---|---|\n"},
        [
            f"{DOC}: does not show the table of scripts/layers.txt"
            " (paste what scripts/check-layers --table prints)"
        ],
    ),
]


def write(root, files):
    for path, text in files.items():
        os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as f:
            f.write(text)


def check_layers(*args):
    return subprocess.run(["bash", SCRIPT, *args], capture_output=True, text=True, check=False)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, changes, breaches in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write(root, {**GOOD, **changes})
                if DOC not in changes:
                    write(root, {DOC: "# Architecture\n\n" + check_layers("--table", root).stdout})
                run = check_layers(root)
                self.assertEqual(run.stderr, "")
                self.assertEqual(run.returncode, 1 if breaches else 0, run.stdout)
                if breaches:
                    self.assertEqual(run.stdout.splitlines(), breaches)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Usage: split-units.py MEMBER FILE... OUTPUT_FOLDER

Writes each entry of the object MEMBER of each JSON file (comments allowed) as a file of its own, with the
file's other members and every entry of MEMBER that it names, at any depth, as a text. A fuzzer seeded with
these spends each input on the one entry that its mutation changed, where a whole file would have it read
dozens of others that are known to read."""
import json
import pathlib
import sys


def without_comments(text):
    """The text with each // comment that stands outside a string removed."""
    out, i, quoted = [], 0, False
    while i < len(text):
        c = text[i]
        if quoted:
            out.append(c)
            if c == "\\":
                out.append(text[i + 1])
                i += 1
            elif c == '"':
                quoted = False
        elif c == '"':
            quoted = True
            out.append(c)
        elif text.startswith("//", i):
            while i < len(text) and text[i] != "\n":
                i += 1
            continue
        else:
            out.append(c)
        i += 1
    return "".join(out)


def texts(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from texts(item)
    elif isinstance(value, list):
        for item in value:
            yield from texts(item)


def main():
    member, files, output = sys.argv[1], sys.argv[2:-1], pathlib.Path(sys.argv[-1])
    for path in map(pathlib.Path, files):
        data = json.loads(without_comments(path.read_text()))
        entries = data.get(member)
        if not isinstance(entries, dict):
            continue
        for name in entries:
            wanted, todo = [], [name]
            while todo:
                entry = todo.pop()
                if entry in wanted:
                    continue
                wanted.append(entry)
                todo.extend(text for text in texts(entries[entry]) if text in entries)
            unit = {key: value for key, value in data.items() if key != member}
            unit[member] = {entry: entries[entry] for entry in entries if entry in wanted}
            (output / f"{path.stem}-{name}.json").write_text(json.dumps(unit, ensure_ascii=False))


main()

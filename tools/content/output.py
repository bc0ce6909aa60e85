"""Where the generators write: one content folder, the committed one or a scratch copy.

Files are written as UTF-8 with "\\n" line ends whatever the machine's locale, so the same
generators give the same bytes everywhere."""
import json
import os


class Output:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.written = []  # paths relative to the content folder, in the order written

    def path(self, relative):
        return os.path.join(self.root, relative)

    def json(self, relative, value, header=""):
        """Writes `value` after `header`, indented, with each list of numbers on one line."""
        with self._open(relative, "w", encoding="utf-8", newline="\n") as f:
            f.write(header)
            f.write(readable_json(value))
            f.write("\n")

    def bytes(self, relative, data):
        with self._open(relative, "wb") as f:
            f.write(data)

    def _open(self, relative, mode, **kw):
        path = self.path(relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.written.append(relative)
        return open(path, mode, **kw)


ONE_LINE = 110  # the widest an override written on one line may be


def readable_json(value, depth=0):
    """JSON indented one space a level, as a reviewer reads it: a vector, a colour or any other
    list of plain numbers stays on one line instead of taking a line a number, and so does each
    override of a placed template that fits on one."""
    if isinstance(value, dict):
        if not value:
            return "{}"
        inner = " " * (depth + 1)
        items = (f"{inner}{json.dumps(k, ensure_ascii=False)}: "
                 f"{overrides_json(v, depth + 1) if k == 'overrides' else readable_json(v, depth + 1)}"
                 for k, v in value.items())
        return "{\n" + ",\n".join(items) + "\n" + " " * depth + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in value):
            return "[" + ", ".join(json.dumps(v) for v in value) + "]"
        inner = " " * (depth + 1)
        items = (inner + readable_json(v, depth + 1) for v in value)
        return "[\n" + ",\n".join(items) + "\n" + " " * depth + "]"
    return json.dumps(value, ensure_ascii=False)


def overrides_json(value, depth):
    if not isinstance(value, dict) or not value:
        return readable_json(value, depth)
    inner = " " * (depth + 1)
    items = []
    for path, entry in value.items():
        key = f"{inner}{json.dumps(path, ensure_ascii=False)}: "
        line = json.dumps(entry, ensure_ascii=False, separators=(", ", ": "))
        items.append(key + (line if len(key) + len(line) < ONE_LINE else readable_json(entry, depth + 1)))
    return "{\n" + ",\n".join(items) + "\n" + " " * depth + "}"

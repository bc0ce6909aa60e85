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

    def json(self, relative, value, header="", compact=False):
        """Writes `value` after `header`; `compact` leaves out every space and line break."""
        layout = {"separators": (",", ":")} if compact else {"indent": 1, "ensure_ascii": False}
        with self._open(relative, "w", encoding="utf-8", newline="\n") as f:
            f.write(header)
            json.dump(value, f, **layout)
            f.write("\n")

    def bytes(self, relative, data):
        with self._open(relative, "wb") as f:
            f.write(data)

    def _open(self, relative, mode, **kw):
        path = self.path(relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.written.append(relative)
        return open(path, mode, **kw)

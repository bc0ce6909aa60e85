"""Templates placed with overrides, made from subtrees the generators build whole.

A generator builds every copy of a repeated subtree as it stands in its scene, each reference
written from the root of the scope it stands in. These functions turn the copies into one
template and, for each copy, the overrides that make the copy from the template, so the loaded
game is the same object for object and value for value.

How the scene loader reads a placement, which the functions follow:
- a reference inside a template resolves from the template's own root;
- the placement's overrides, and the children they add, belong to the scope the placement
  stands in, so their references resolve from that scope's root;
- an override of a component sets the fields it names on the first component of that type; a
  field that is a record (a material, a binding) keeps the keys the override leaves out;
- children an override adds come after the template's own.
"""
import copy

OBJECT_KEYS = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children",
               "template", "overrides", "comment"}
POSE_DEFAULTS = {"active": True, "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": 1}
HERE = "\x00"  # stands for a copy's own root while copies are compared


class PlacingError(Exception):
    pass


def join(path, name):
    return f"{path}/{name}" if path else name


def inside(text, prefix):
    return text.startswith(prefix + "/")


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def rewritten(value, change):
    """`value` with `change` applied to every text in it."""
    if isinstance(value, str):
        return change(value)
    if isinstance(value, dict):
        return {k: rewritten(v, change) for k, v in value.items()}
    if isinstance(value, list):
        return [rewritten(v, change) for v in value]
    return value


def fields(component):
    return [k for k in component if k not in ("type", "comment")]


# ---- moving a subtree into a scope of its own ---------------------------------------------------

class Scope:
    """A subtree at `prefix` of the scope it stands in. `outer_roots`: the names of that scope's
    root objects, which tell a reference to something outside the subtree from a text; `texts`:
    words that are texts wherever they stand, though a root has that name."""

    def __init__(self, prefix, outer_roots, texts=()):
        self.prefix, self.outer_roots, self.texts = prefix, set(outer_roots), set(texts)

    def reaches_outside(self, text):
        if inside(text, self.prefix) or text in self.texts:
            return False
        first = text.replace(":", "/").split("/", 1)[0]
        return first in self.outer_roots

    def local(self, text):
        return text[len(self.prefix) + 1:] if inside(text, self.prefix) else text


def own_scope(tree, scope, rewrite=True):
    """Splits `tree` (references written from the outer scope) into the tree as a template of its
    own (references inside it written from its root) and the overrides its placement needs: every
    field that reaches outside the subtree, with the value it has now. Fields of a component that
    is not the first of its type on its object cannot be set by an override and are refused.
    Without `rewrite`, references inside stay as they are."""
    tree = copy.deepcopy(tree)
    moved = {}

    def move(path, type_name, field, value):
        moved.setdefault(path, {}).setdefault(type_name, {})[field] = value

    def settle(path, type_name, values, first_of_type):
        for field in [f for f in values if f not in ("type", "comment")]:
            value = values[field]
            if any(scope.reaches_outside(s) for s in strings(value)):
                if not first_of_type:
                    raise PlacingError(f"{join(scope.prefix, path)}: {type_name}.{field} reaches outside, "
                                       "but an override reaches only the first component of its type")
                move(path, type_name, field, value)
                del values[field]
            elif rewrite:
                values[field] = rewritten(value, scope.local)

    def walk(node, path):
        seen = set()
        for component in node.get("components", []):
            settle(path, component["type"], component, component["type"] not in seen)
            seen.add(component["type"])
        for child in node.get("children", []):
            walk(child, join(path, child["name"]))
        for target, entry in node.get("overrides", {}).items():
            at = join(path, target)
            for key in [k for k in entry if k not in OBJECT_KEYS]:
                settle(at, key, entry[key], True)
                if not entry[key]:
                    del entry[key]
            for child in entry.get("children", []):
                walk(child, join(at, child["name"]))
        if "overrides" in node:
            node["overrides"] = {k: v for k, v in node["overrides"].items() if v}
            if not node["overrides"]:
                del node["overrides"]

    walk(tree, "")
    return tree, moved


# ---- one template for many copies ---------------------------------------------------------------

def as_here(tree, prefix):
    return rewritten(tree, lambda s: HERE + s[len(prefix):] if inside(s, prefix) else s)


def from_here(value, prefix):
    return rewritten(value, lambda s: prefix + s[len(HERE):] if s.startswith(HERE) else s)


def template_for(copies, outer_roots, trim=None, texts=()):
    """One template for `copies`, a list of (subtree, prefix) built whole in the outer scope, and
    the overrides of each copy's placement there. `trim(template)` takes out of the first copy
    what the copies do not share (the placements add it back). A field that reaches outside the
    subtree is left to the placements, and so is a list that differs between copies: a placement
    sets a list whole."""
    mine = [as_here(tree, prefix) for tree, prefix in copies]
    base = copy.deepcopy(mine[0])
    if trim:
        trim(base)
    outside = Scope(HERE, outer_roots, texts)
    base, _ = own_scope(base, outside, rewrite=False)
    for here in mine[1:]:
        _drop_differing_lists(base, here)
    template = rewritten(base, lambda s: s[len(HERE) + 1:] if s.startswith(HERE + "/") else s)
    placements = []
    for here, (_, prefix) in zip(mine, copies):
        entries = {}
        _difference(base, here, "", entries)
        placements.append(from_here(entries, prefix))
    return template, placements


def _drop_differing_lists(base, other):
    for mine, theirs in _paired_components(base, other):
        for field in fields(mine):
            if field in theirs and mine[field] != theirs[field] and _holds_list(mine[field]):
                del mine[field]
    for mine, theirs in zip(base.get("children", []), other.get("children", [])):
        if mine.get("name") == theirs.get("name"):
            _drop_differing_lists(mine, theirs)


def _holds_list(value):
    if isinstance(value, list):
        return bool(value)
    if isinstance(value, dict):
        return any(_holds_list(v) for v in value.values())
    return False


def _paired_components(a, b):
    return zip(a.get("components", []), b.get("components", []))


def _covers(template_value, value):
    """A record override keeps the template's keys it leaves out, so it must name them all."""
    if isinstance(template_value, dict) and isinstance(value, dict):
        return all(k in value and _covers(template_value[k], value[k]) for k in template_value)
    return True


def _difference(template, placed, path, entries):
    where = path or "the placement's root"
    if path and template.get("name") != placed.get("name"):
        raise PlacingError(f"{where}: {placed.get('name')} stands where the template has {template.get('name')}")
    if "template" in template or "template" in placed:
        if {k: v for k, v in template.items() if k != "comment"} != {k: v for k, v in placed.items() if k != "comment"}:
            raise PlacingError(f"{where}: placements inside a template must not differ")
        return
    entry = {}
    for key, default in POSE_DEFAULTS.items():
        if template.get(key, default) != placed.get(key, default):
            entry[key] = placed.get(key, default)
    for key in ("tag", "layer"):
        if template.get(key) != placed.get(key):
            raise PlacingError(f"{where}: the {key} differs from the template's")
    _component_difference(template.get("components", []), placed.get("components", []), where, entry)
    kids, placed_kids = template.get("children", []), placed.get("children", [])
    if len(placed_kids) < len(kids):
        raise PlacingError(f"{where}: fewer children than the template has")
    if placed_kids[len(kids):]:
        entry["children"] = placed_kids[len(kids):]
    if entry:
        entries[path] = entry
    for mine, theirs in zip(kids, placed_kids):
        _difference(mine, theirs, join(path, mine["name"]), entries)


def _component_difference(components, placed, where, entry):
    if [c["type"] for c in placed[:len(components)]] != [c["type"] for c in components]:
        raise PlacingError(f"{where}: the components differ from the template's")
    if placed[len(components):]:
        entry["components"] = placed[len(components):]
    seen = set()
    for mine, theirs in zip(components, placed):
        kind = mine["type"]
        for field in fields(mine):
            if field not in theirs:
                raise PlacingError(f"{where}: {kind}.{field} is in the template but not in the copy")
        changed = {f: theirs[f] for f in fields(theirs) if f not in mine or mine[f] != theirs[f]}
        for field, value in changed.items():
            if field in mine and not _covers(mine[field], value):
                raise PlacingError(f"{where}: {kind}.{field} leaves out keys the template sets")
        if changed and kind in seen:
            raise PlacingError(f"{where}: the second {kind} differs, which an override cannot reach")
        if changed:
            entry[kind] = changed
        seen.add(kind)

"""Templates made from copies: each placement, read the way the scene loader reads it, gives
back its copy. Run with `python3 -m unittest tools.content.test_placing`."""
import unittest

from .placing import PlacingError, Scope, own_scope, template_for

ROOTS = ["Levels", "HUD", "Truck"]


def panel(level, title, extra=()):
    """A level's panel as the game builds it inline: references from the game's root."""
    root = f"Levels/{level}/UI"
    return {"name": "UI", "components": [{"type": "Canvas"}], "children": [
        {"name": "Title", "components": [{"type": "Text", "text": title}]},
        {"name": "Bar", "position": [0, 1, 0], "components": [
            {"type": "Loading", "Fill": f"{root}/Bar/Fill:Image", "Hud": "HUD/Clock",
             "Marks": [f"{root}/Bar/Fill"]},
            {"type": "Image", "color": "#fff", "material": {"color": "#000", "blend": "Alpha"}}],
         "children": [{"name": "Fill", "components": [{"type": "Image"}]}] + list(extra)},
    ]}


class TemplateForTest(unittest.TestCase):
    def setUp(self):
        extra = {"name": "Pin", "components": [{"type": "Image", "color": "#f00"}]}
        self.copies = [(panel("Level1", "ONE"), "Levels/Level1/UI"),
                       (panel("Level2", "TWO", [extra]), "Levels/Level2/UI")]
        self.copies[1][0]["children"][1]["components"][0]["Marks"].append("Levels/Level2/UI/Bar/Pin")
        self.template, self.placements = template_for(self.copies, ROOTS)

    def test_references_inside_are_from_the_template_root_and_the_rest_is_left_to_placements(self):
        loading = self.template["children"][1]["components"][0]
        self.assertEqual(loading, {"type": "Loading", "Fill": "Bar/Fill:Image"})
        first, second = self.placements
        self.assertEqual(first["Bar"]["Loading"], {"Hud": "HUD/Clock", "Marks": ["Levels/Level1/UI/Bar/Fill"]})
        self.assertEqual(second["Bar"]["Loading"]["Marks"],
                         ["Levels/Level2/UI/Bar/Fill", "Levels/Level2/UI/Bar/Pin"])

    def test_a_placement_sets_what_differs_and_adds_trailing_children(self):
        first, second = self.placements
        self.assertNotIn("Title", first)
        self.assertEqual(second["Title"], {"Text": {"text": "TWO"}})
        self.assertEqual([c["name"] for c in second["Bar"]["children"]], ["Pin"])

    def test_copies_that_an_override_cannot_make_are_refused(self):
        renamed = panel("Level2", "TWO")
        renamed["children"][0]["name"] = "Heading"
        lost_key = panel("Level2", "TWO")
        del lost_key["children"][1]["components"][1]["material"]["blend"]
        second_image = panel("Level2", "TWO")
        second_image["children"][1]["components"].insert(0, {"type": "Image", "color": "#fff"})
        for name, copy in (("renamed", renamed), ("record key left out", lost_key),
                           ("component order", second_image)):
            with self.subTest(name), self.assertRaises(PlacingError):
                template_for([self.copies[0], (copy, "Levels/Level2/UI")], ROOTS)


class OwnScopeTest(unittest.TestCase):
    def test_fields_reaching_outside_move_to_the_placement_with_their_paths(self):
        level = {"name": "Level1", "components": [{"type": "Tell", "Player": "Truck"}], "children": [
            {"name": "Call", "components": [{"type": "Answer", "Panel": "Levels/Level1/UI/Call",
                                             "Others": ["Levels/Level2/UI"], "State": "HUD"}]},
            {"template": "LevelUI", "name": "UI", "overrides": {
                "Ladder": {"Button": {"onClick": {"target": "Truck/Ladder:Stairs", "op": "Up"}}},
                "Go": {"Button": {"onClick": {"target": "Levels/Level1/Call:Answer", "op": "Go"}}}}},
        ]}
        template, outside = own_scope(level, Scope("Levels/Level1", ROOTS, texts=["HUD"]))
        self.assertEqual(template["children"][0]["components"][0],
                         {"type": "Answer", "Panel": "UI/Call", "State": "HUD"})
        self.assertEqual(template["children"][1]["overrides"],
                         {"Go": {"Button": {"onClick": {"target": "Call:Answer", "op": "Go"}}}})
        self.assertEqual(outside, {
            "": {"Tell": {"Player": "Truck"}},
            "Call": {"Answer": {"Others": ["Levels/Level2/UI"]}},
            "UI/Ladder": {"Button": {"onClick": {"target": "Truck/Ladder:Stairs", "op": "Up"}}},
        })

    def test_a_second_component_of_a_type_reaching_outside_is_refused(self):
        level = {"name": "Level1", "components": [{"type": "Sound", "clip": "a"},
                                                  {"type": "Sound", "Follow": "Truck"}]}
        with self.assertRaises(PlacingError):
            own_scope(level, Scope("Levels/Level1", ROOTS))


if __name__ == "__main__":
    unittest.main()

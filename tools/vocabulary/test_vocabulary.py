import unittest
from pathlib import Path

from tools.vocabulary import check, faults_in


class EngineVocabularyTest(unittest.TestCase):
    def test_the_engine_layers_headers_use_our_own_names(self):
        self.assertEqual(check(Path(__file__).resolve().parents[2]), [])

    def test_names_in_code_count_and_names_in_quotes_or_comments_do_not(self):
        text = "\n".join([
            'r.field("isTrigger", &Collider::passThrough);',  # a scene field, mapped
            "bool isTrigger = false;",
            "// set localScale to zero",
            "/* instantiate",
            "   onClick */ int kept;",
            "char c = 'x'; float exitTime = 1;",
            "bool isTriggered = false;",  # a longer word of our own
        ])
        self.assertEqual(faults_in(text), [(2, "isTrigger"), (6, "exitTime")])


if __name__ == "__main__":
    unittest.main()

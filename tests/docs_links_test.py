"""The README and the pages of docs/ link to one another: each link between
them (and to any file of the tree) leads to a file that is there, and to a
heading of it where it names one; and the README links to every page.
    docs_links_test.py SOURCE-DIR"""
import re
import sys
from pathlib import Path

tree = Path(sys.argv[1]).resolve()
pages = [tree / "README.md", *sorted((tree / "docs").glob("*.md")), tree / "python" / "README.md",
         tree / "javascript" / "README.md"]
link = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")


def anchors(path):
    """The anchors of a page's headings, as GitHub makes them."""
    found = set()
    inside_code = False
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("```"):
            inside_code = not inside_code
        elif not inside_code and line.startswith("#"):
            title = line.lstrip("#").strip().lower()
            found.add(re.sub(r"[^\w\- ]", "", title).replace(" ", "-"))
    return found


broken = []
for page in pages:
    text = page.read_text(encoding="utf-8")
    # Links in code are code, not links.
    text = re.sub(r"```.*?```", "", text, flags=re.S)
    for target in link.findall(text):
        if re.match(r"[a-z]+:", target):
            continue
        file, _, anchor = target.partition("#")
        goal = (page.parent / file).resolve() if file else page
        if not goal.exists():
            broken.append(f"{page.relative_to(tree)}: {target}: no such file")
        elif anchor and goal.suffix == ".md" and anchor not in anchors(goal):
            broken.append(f"{page.relative_to(tree)}: {target}: no such heading")

readme = (tree / "README.md").read_text(encoding="utf-8")
for doc in sorted((tree / "docs").glob("*.md")):
    if f"(docs/{doc.name}" not in readme:
        broken.append(f"README.md: no link to docs/{doc.name}")

print("\n".join(broken) if broken else f"{len(pages)} pages, every link leads somewhere")
sys.exit(1 if broken else 0)

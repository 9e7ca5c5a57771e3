#!/usr/bin/env python3
"""Prints the name of every program that bash scripts start.

  commands_of_script.py SCRIPT...    prints "SCRIPT<TAB>PROGRAM" lines

Each script is read through shfmt's syntax tree, so that only commands count: the first word of
each simple command, past the assignments and the wrappers that start another program (exec, env,
timeout ...), wherever a command stands, also in a command substitution, in a here-document that
expands and in the text that bash -c, sh -c and trap are given. Quoted text, the body of a quoted
here-document (a Python program, say), an awk program and the patterns of case are never taken for
commands. A command whose name is not written out (one in a variable) is left out, and so are the
script's own functions.
"""
import json
import subprocess
import sys

# Wrappers that start the program named after their options, with the options that take a value
# as the next word.
WRAPPERS = {
    "command": set(),
    "exec": set(),
    "nohup": set(),
    "setsid": set(),
    "env": {"-u", "--unset", "-C", "--chdir", "-S", "--split-string"},
    "timeout": {"-s", "--signal", "-k", "--kill-after"},
    "setpriv": {"--pdeathsig", "--reuid", "--regid", "--groups", "--inh-caps",
                "--ambient-caps", "--bounding-set", "--securebits"},
    "xargs": {"-a", "-d", "-E", "-I", "-L", "-n", "-P", "-s", "--arg-file", "--delimiter",
              "--max-args", "--max-procs", "--max-chars"},
}
# Wrappers that take a further word before the program: timeout's duration.
WRAPPER_OPERANDS = {"timeout": 1}
SHELLS = {"bash", "sh", "dash"}


def syntax_tree(text, name):
    result = subprocess.run(["shfmt", "-ln", "bash", "--to-json"], input=text, text=True,
                            capture_output=True, check=False)
    if result.returncode != 0:
        sys.exit(f"{name}: shfmt cannot read it: {result.stderr.strip()}")
    return json.loads(result.stdout)


# What stands for an expansion in a word's text: no word written out holds it.
EXPANDS = "\0"


def text_of(word):
    """A word's text as written, quotes removed, with EXPANDS for each expansion."""
    text = ""
    for part in word.get("Parts", []):
        kind = part.get("Type")
        if kind in ("Lit", "SglQuoted"):
            text += part.get("Value", "")
        elif kind == "DblQuoted":
            text += text_of(part)
        else:
            text += EXPANDS
    return text


def is_assignment(word):
    name, equals, _ = word.partition("=")
    return bool(equals) and name.isidentifier() and EXPANDS not in name


def program_and_arguments(words):
    """The program that a command's words start, past its wrappers, and the words after it."""
    index = 0
    while index < len(words):
        word = words[index]
        if EXPANDS in word:
            return None, []
        if word not in WRAPPERS:
            return word, words[index + 1:]
        if word == "command" and index + 1 < len(words) and words[index + 1] in ("-v", "-V"):
            return None, []
        valued = WRAPPERS[word]
        index += 1
        while index < len(words) and (
                words[index].startswith("-") or (word == "env" and is_assignment(words[index]))):
            index += 2 if words[index] in valued else 1
        index += WRAPPER_OPERANDS.get(word, 0)
    return None, []


def commands(node, found, functions):
    if isinstance(node, list):
        for item in node:
            commands(item, found, functions)
        return
    if not isinstance(node, dict):
        return
    if node.get("Type") == "FuncDecl":
        functions.add(node["Name"]["Value"])
    if node.get("Type") == "CallExpr" and node.get("Args"):
        program, arguments = program_and_arguments([text_of(word) for word in node["Args"]])
        if program is not None:
            found.append(program)
            # Text that is itself run as a script.
            script = None
            if program in SHELLS and "-c" in arguments:
                position = arguments.index("-c") + 1
                script = arguments[position] if position < len(arguments) else None
            elif program == "trap" and arguments and arguments[0] not in ("-", "-p", "-l"):
                script = arguments[0]
            if script and EXPANDS not in script:
                commands(syntax_tree(script, program), found, functions)
    for value in node.values():
        if isinstance(value, (dict, list)):
            commands(value, found, functions)


def main():
    if len(sys.argv) < 2:
        sys.exit(f"Usage: {sys.argv[0]} SCRIPT...")
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as script:
            tree = syntax_tree(script.read(), path)
        found, functions = [], set()
        commands(tree, found, functions)
        for program in dict.fromkeys(found):
            if program not in functions:
                print(f"{path}\t{program}")


main()

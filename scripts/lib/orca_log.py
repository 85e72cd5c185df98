#!/usr/bin/python3
"""What Orca spoke, read from its debug log, each utterance with the event that made it.

Run on its own, it prints them, one a line:
    orca_log.py ORCA_LOG [FIRST_LINE]
      12:01:02.345 line 1234  object:state-changed:focused [text | Air Pressure]: '60 selected'
"""
import re
import sys
from dataclasses import dataclass, field

BLOCK_START = re.compile(r"^vvvvv (?:PROCESS|CONSUME) (.*?) vvvvv$")
BLOCK_END = re.compile(r"^\^\^\^\^\^ (?:PROCESS|CONSUME) (.*?) \^\^\^\^\^$")
OBJECT_EVENT = re.compile(r" - OBJECT EVENT: (\S+) \((-?\d+), ")
SOURCE = re.compile(r"^\s+app\.name='.*?' name='(.*)' role='([^']*)'$")
SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*[\[{]")


@dataclass
class Utterance:
    line: int  # 1-based line of the log
    time: str
    event: str  # "object:state-changed:focused", "ATSPI_KEY_PRESSED_EVENT: 'Tab' (23)", ""
    source: str  # "[text | Air Pressure]" for an object event, else ""
    text: str

    def __str__(self):
        what = f"{self.event} {self.source}".strip() or "-"
        return f"{self.time} line {self.line}  {what}: {self.text!r}"


@dataclass
class Block:
    """One event as Orca processed it, from its "vvvvv PROCESS" line to its "^^^^^" one."""

    event: str
    source: str = ""
    detail1: int = 0
    texts: list = field(default_factory=list)
    done: bool = False

    def said(self):
        return " ".join(self.texts)


class Reader:
    """Reads a growing log: each poll() returns the utterances of the lines written since."""

    def __init__(self, path):
        self.path = path
        self.offset = 0  # bytes read, up to the last complete line
        self.line = 0
        self.event = self.source = ""
        self.in_object_event = False
        self.blocks = []  # every event block so far, the last one possibly not done

    def poll(self):
        with open(self.path, "rb") as log:
            log.seek(self.offset)
            data = log.read()
        complete = data[: data.rfind(b"\n") + 1]
        self.offset += len(complete)
        utterances = []
        for raw in complete.decode("utf-8", errors="replace").splitlines():
            self.line += 1
            if u := self._take(raw):
                utterances.append(u)
        return utterances

    def _take(self, line):
        block = self.blocks[-1] if self.blocks and not self.blocks[-1].done else None
        if m := BLOCK_START.match(line):
            self.event, self.source, self.in_object_event = m.group(1), "", False
            self.blocks.append(Block(self.event))
        elif BLOCK_END.match(line):
            self.event, self.source, self.in_object_event = "", "", False
            if block:
                block.done = True
        elif m := OBJECT_EVENT.search(line):
            self.event, self.in_object_event = m.group(1), True
            if block:
                block.event, block.detail1 = self.event, int(m.group(2))
        elif self.in_object_event and not self.source and (m := SOURCE.match(line)):
            self.source = f"[{m.group(2)} | {m.group(1)}]"
            if block:
                block.source = self.source
        elif m := SPEECH.match(line):
            if block:
                block.texts.append(m.group(2))
            return Utterance(self.line, m.group(1), self.event, self.source, m.group(2))
        return None


if __name__ == "__main__":
    first = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    for utterance in Reader(sys.argv[1]).poll():
        if utterance.line >= first:
            print(utterance)

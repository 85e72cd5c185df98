#!/usr/bin/python3
# Starts Debian's Orca (/usr/bin/orca) as it is, with two differences for a private test
# session: its debug file is written line by line, so that a walk reading it sees each
# line as soon as Orca has written it; and it neither refuses to start nor names itself
# "orca" because some other Orca of the same user runs elsewhere on the machine (the stock
# launcher looks for one with pgrep across the whole machine). Arguments are Orca's own.
import builtins
import runpy
import sys

sys.argv = ["orca"] + sys.argv[1:]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
scope = launcher["main"].__globals__
scope["otherOrcas"] = lambda: []
scope["setProcessName"] = lambda name: False
scope["open"] = lambda path, mode="r": builtins.open(path, mode, buffering=1)
sys.exit(scope["main"]())

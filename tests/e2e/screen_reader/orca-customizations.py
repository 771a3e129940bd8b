# Loaded by Orca at start. Its debug log is written line by line, so that
# a test reads each utterance as soon as it is spoken. Orca answers the
# toolkit's question whether it takes a key only after echoing it; the
# toolkit waits 100 ms and then gives the key to the focused control too,
# so the key echo is off, and braille too, for which no display is there.
# Orca gives up on itself when its start takes more than 10 s, as it does
# on a busy machine (the speech server alone may take that long): the test
# waits for its first words instead.
import orca.debug
import orca.settings

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.enableKeyEcho = False
orca.settings.enableBraille = False
orca.settings.timeoutTime = 0

"""Renders the game's voice lines, effects and tunes from text to Ogg clips. See docs/audio.md."""

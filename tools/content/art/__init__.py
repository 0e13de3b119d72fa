"""The picture pipeline: SVG drawings in, packed atlases and preview sheets out."""

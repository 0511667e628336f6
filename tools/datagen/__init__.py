"""Readers and writers shared by the data generators of assets/, in plain Python so every machine makes the
same bytes."""

// Keeps the library from being empty until it has sources.

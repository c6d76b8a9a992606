-- The local figure gallery: a tree of categories and the figures filed in them.
CREATE TABLE categories (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  parentId INTEGER NOT NULL,
  fullPath TEXT NOT NULL
);
CREATE INDEX categories_parentId ON categories (parentId);

CREATE TABLE figures (
  id INTEGER PRIMARY KEY,
  name TEXT,
  categoryId INTEGER,
  header TEXT,
  footer TEXT,
  imageData BLOB,
  thumbnailImageData BLOB,
  smallImageData BLOB,
  figureData BLOB,
  clipboardData BLOB,
  hashCode TEXT,
  lastUpdated INTEGER,
  fullPath TEXT,
  userCreated INTEGER
);
CREATE INDEX figures_categoryId ON figures (categoryId);

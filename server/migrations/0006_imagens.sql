-- Pictures of weapons, items, deities and templates, one address a row, keyed by the
-- rules entry's id, like imagens.monstro.
CREATE TABLE imagens.arma (
  ID INTEGER PRIMARY KEY,
  IMAGEM TEXT
);

CREATE TABLE imagens.item (
  ID INTEGER PRIMARY KEY,
  IMAGEM TEXT
);

CREATE TABLE imagens.divindade (
  ID INTEGER PRIMARY KEY,
  IMAGEM TEXT
);

CREATE TABLE imagens.modelo (
  ID INTEGER PRIMARY KEY,
  IMAGEM TEXT
);

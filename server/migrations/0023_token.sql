-- Token pictures chosen for a creature: a campaign's own (ID_CMP, kept by its master) and
-- those other campaigns may borrow: rows stored by a user of a high access level, or by
-- the master of a campaign the reader plays in. ID_MOD and ID_CLA are 0 when the choice
-- is not that specific; SEXO is '' for any. ID_USU and ACESSO are written by the server
-- from the caller.
CREATE TABLE imagens.token (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_CMP INTEGER,
  ID_MON INTEGER,
  ID_MOD INTEGER,
  ID_CLA INTEGER,
  ID_USU INTEGER,
  ACESSO INTEGER,
  TIPO TEXT,
  SEXO TEXT,
  IMAGEM TEXT
);
CREATE INDEX imagens.token_cmp ON token(ID_CMP, ID_MON);
CREATE INDEX imagens.token_mon ON token(ID_MON);

-- Traits and flaws shared between users. ID_USU wrote the entry, ID_ALT saved
-- it last; COMUM is how widely it is shared (0 only in its author's campaigns,
-- 1 read by all, 2 and 3 also changed by higher access levels); TIPO 0 trait,
-- 1 flaw. BUSCA is the name in lower case without accents, written by the
-- server on every insert and update.
CREATE TABLE comum.caracteristicas (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_USU INTEGER,
  ID_FON INTEGER,
  ID_CEN INTEGER,
  EDICAO TEXT,
  PAGINA TEXT,
  CARACTERISTICA TEXT,
  BENEFICIOS TEXT,
  COMUM INTEGER,
  TIPO INTEGER,
  ID_ACAO INTEGER,
  MAX INTEGER,
  AUTOMACAO INTEGER,
  BUSCA TEXT,
  ID_ALT INTEGER,
  DESCRICAO TEXT
);
CREATE INDEX comum.caracteristicas_busca ON caracteristicas(TIPO, BUSCA);

-- Pictures a campaign's master chose for its combatants: a creature (ID_MON), with a
-- template (ID_MOD) and a class (ID_CLA) when the picture is that specific, 0 where it is
-- not. TIPO 'I' is the tracker's picture; SEXO picks the picture of one sex ('' for any).
CREATE TABLE imagens.mon_cmp (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_CMP INTEGER,
  TIPO TEXT,
  ID_MON INTEGER,
  ID_MOD INTEGER,
  ID_CLA INTEGER,
  SEXO TEXT,
  IMAGEM TEXT
);
CREATE INDEX imagens.mon_cmp_cmp ON mon_cmp(ID_CMP, ID_MON);

-- Pictures of a creature under a template (ID_MOD): a campaign's own (ID_CMP) or, with
-- ID_CMP 0, everyone's.
CREATE TABLE imagens.mon_mod (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_MON INTEGER,
  ID_MOD INTEGER,
  ID_CMP INTEGER,
  IMAGEM TEXT
);
CREATE INDEX imagens.mon_mod_mon ON mon_mod(ID_MON, ID_MOD, ID_CMP);

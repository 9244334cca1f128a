-- The board's tokens: one row per token of a campaign, the 25 texts of the board's
-- token array in its order. TPINI is the token's key ("PDJ_" + a character id for a
-- player's token); CONTROLE lists the ids of the characters who may move it, comma or
-- point separated. The placeholder of the first schema held nothing anyone wrote.
DROP TABLE campanha.tokens;
CREATE TABLE campanha.tokens (
  ID INTEGER PRIMARY KEY AUTOINCREMENT,
  ID_CMP INTEGER,
  NOME TEXT,
  ABREVIADO TEXT,
  ALI TEXT,
  TPINI TEXT,
  ID_PER TEXT,
  ID_MON TEXT,
  ID_MOD TEXT,
  ESPACO TEXT,
  ALCANCE TEXT,
  PV TEXT,
  GRID TEXT,
  PX TEXT,
  PY TEXT,
  TERRA TEXT,
  ESCALA TEXT,
  VOO TEXT,
  DESLOCA TEXT,
  STATUS TEXT,
  ARMA TEXT,
  VISIVEL TEXT,
  ANGULO TEXT,
  CONTROLE TEXT,
  URL TEXT,
  UNIR TEXT,
  PROPORCAO TEXT
);
CREATE INDEX campanha.tokens_cmp ON tokens(ID_CMP);

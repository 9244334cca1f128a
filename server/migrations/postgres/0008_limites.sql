-- Sign-in failures and counted requests shared by every server process.
CREATE TABLE logins.falha (
  CHAVE TEXT COLLATE "C" PRIMARY KEY,
  CONTAGEM BIGINT NOT NULL,
  ATE BIGINT NOT NULL,
  ULTIMA BIGINT NOT NULL
);
CREATE TABLE logins.evento (
  CHAVE TEXT COLLATE "C" NOT NULL,
  EM BIGINT NOT NULL
);
CREATE INDEX evento_chave ON logins.evento(CHAVE, EM);

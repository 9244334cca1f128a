-- Action id, start and end rounds and targets of active effects; rows written before
-- keep their values (see the shared file).
ALTER TABLE campanha.ativos ADD COLUMN ID_AÇA BIGINT;
ALTER TABLE campanha.ativos ADD COLUMN RODADA BIGINT;
ALTER TABLE campanha.ativos ADD COLUMN RODS BIGINT;
ALTER TABLE campanha.ativos ADD COLUMN ALVOS TEXT COLLATE "C";
UPDATE campanha.ativos SET
  TIPO = COALESCE(NULLIF(TIPO, ''), DONO),
  ORG = COALESCE(NULLIF(ORG, ''), ORIGEM),
  ID_AÇA = ID_ACAO,
  RODADA = INICIO,
  RODS = CASE WHEN DURACAO IS NULL THEN NULL ELSE COALESCE(INICIO, 0) + DURACAO END;
ALTER TABLE campanha.ativos DROP COLUMN DONO;
ALTER TABLE campanha.ativos DROP COLUMN ORIGEM;
ALTER TABLE campanha.ativos DROP COLUMN ID_ACAO;
ALTER TABLE campanha.ativos DROP COLUMN INICIO;
ALTER TABLE campanha.ativos DROP COLUMN DURACAO;
CREATE INDEX ativos_acao ON campanha.ativos(TIPO, ID_AÇA, ID_CMP);

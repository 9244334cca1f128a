-- Saved creatures (see the shared migration).
ALTER TABLE imagens.monstro ADD COLUMN ID_FON INTEGER;
ALTER TABLE imagens.monstro ADD COLUMN PAGINA TEXT COLLATE "C";
ALTER TABLE imagens.monstro ADD COLUMN NOME TEXT COLLATE "C";
ALTER TABLE imagens.monstro ADD COLUMN IDENTIFICAR TEXT COLLATE "C";
ALTER TABLE imagens.monstro ADD COLUMN TIPO TEXT COLLATE "C";
ALTER TABLE imagens.monstro ADD COLUMN SUBTIPO TEXT COLLATE "C";
CREATE TABLE comum.sequencia (
  NOME TEXT COLLATE "C" PRIMARY KEY,
  PROXIMO BIGINT NOT NULL
);
-- Shared creatures start at 10001; their child rows above every catalogue row id.
INSERT INTO comum.sequencia (NOME, PROXIMO) VALUES ('monstro', 10001);
INSERT INTO comum.sequencia (NOME, PROXIMO) VALUES ('monstro_filho', 1000001);
-- A skill row's modifier is the ability's name ('DESTREZA'), as the editor writes it.
ALTER TABLE comum.monstro_prc ALTER COLUMN MODIFICADOR TYPE TEXT COLLATE "C" USING MODIFICADOR::text;

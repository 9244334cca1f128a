-- Resistances, immunities and vulnerabilities of creatures, one row per element. The import
-- wrote one row per quality with the amounts inside the name ("Resistência a ácido 10 e
-- frio 10", COMPLEMENTO empty), which the damage form cannot weigh against an element. Each
-- such row becomes one row per element with the amount in COMPLEMENTO ("Resistência a
-- ácido", "10"); a list with one amount at its end ("ácido, frio e fogo 10") gives it to
-- every element, and a list without any keeps the row's own COMPLEMENTO. The first element
-- keeps the row's id; the others are new rows copying the rest of it. Finding no such row,
-- or leaving a digit in one of these names, stops the build.

CREATE TEMP TABLE divide_origem (
  ID       INTEGER PRIMARY KEY,
  PREFIXO  TEXT NOT NULL,
  RESTO    TEXT NOT NULL
);
INSERT INTO divide_origem (ID, PREFIXO, RESTO)
SELECT ID, substr(NOME, 1, instr(NOME, ' a ') + 2),
       replace(replace(substr(NOME, instr(NOME, ' a ') + 3), ', ', '|'), ' e ', '|') || '|'
FROM especiais
WHERE (NOME LIKE 'Resistência a %' OR NOME LIKE 'Imunidade a %' OR NOME LIKE 'Vulnerabilidade a %')
  AND (NOME GLOB '*[0-9]*' OR NOME LIKE '%, %' OR NOME LIKE '% e %');

CREATE TEMP TABLE guarda_divide (ROWS INTEGER CHECK (ROWS > 0));
INSERT INTO guarda_divide SELECT count(*) FROM divide_origem;

CREATE TEMP TABLE divide_parte (
  ID        INTEGER NOT NULL,
  N         INTEGER NOT NULL,
  ELEMENTO  TEXT NOT NULL,
  VALOR     TEXT NOT NULL,
  PRIMARY KEY (ID, N)
);
WITH RECURSIVE partes (ID, N, PARTE, RESTO) AS (
  SELECT ID, 0, '', RESTO FROM divide_origem
  UNION ALL
  SELECT ID, N + 1, trim(substr(RESTO, 1, instr(RESTO, '|') - 1)), substr(RESTO, instr(RESTO, '|') + 1)
  FROM partes WHERE RESTO <> ''
)
INSERT INTO divide_parte (ID, N, ELEMENTO, VALOR)
SELECT ID, N, rtrim(PARTE, '0123456789 '), trim(substr(PARTE, length(rtrim(PARTE, '0123456789 ')) + 1))
FROM partes WHERE N > 0 AND PARTE <> '';

-- An element without its own amount takes the list's last one, else the row's COMPLEMENTO.
UPDATE divide_parte SET VALOR = coalesce(
  (SELECT p.VALOR FROM divide_parte p WHERE p.ID = divide_parte.ID AND p.VALOR <> '' ORDER BY p.N DESC LIMIT 1),
  (SELECT coalesce(e.COMPLEMENTO, '') FROM especiais e WHERE e.ID = divide_parte.ID))
WHERE VALOR = '';

INSERT INTO especiais (ID_MON, ID_MOD, ID_STP, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO, XFOR, TIPO,
                       BENEFICIOS)
SELECT e.ID_MON, e.ID_MOD, e.ID_STP, e.AQ, o.PREFIXO || p.ELEMENTO, nullif(p.VALOR, ''), e.TESTE, e.HAB_CD, e.EFEITO,
       e.QTD_DADO, e.DADO, e.XFOR, e.TIPO, e.BENEFICIOS
FROM divide_parte p JOIN divide_origem o ON o.ID = p.ID JOIN especiais e ON e.ID = p.ID
WHERE p.N > 1 ORDER BY p.ID, p.N;

UPDATE especiais SET
  NOME = (SELECT o.PREFIXO || p.ELEMENTO FROM divide_origem o JOIN divide_parte p ON p.ID = o.ID AND p.N = 1
          WHERE o.ID = especiais.ID),
  COMPLEMENTO = (SELECT nullif(p.VALOR, '') FROM divide_parte p WHERE p.ID = especiais.ID AND p.N = 1)
WHERE ID IN (SELECT ID FROM divide_origem);

-- English left over by the import.
UPDATE especiais SET COMPLEMENTO = 'e transformação'
WHERE NOME = 'Imunidade a Sucesso Decisivo' AND COMPLEMENTO = 'e transformation';
UPDATE especiais SET NOME = 'Vulnerabilidade a luz do sol' WHERE NOME IN ('Vulnerabilidade a sunlight', 'Vulnerability to sunlight');

CREATE TEMP TABLE guarda_resistencia (ROWS INTEGER CHECK (ROWS = 0));
INSERT INTO guarda_resistencia SELECT count(*) FROM especiais
WHERE (NOME LIKE 'Resistência a %' OR NOME LIKE 'Imunidade a %' OR NOME LIKE 'Vulnerabilidade a %')
  AND NOME GLOB '*[0-9]*';

DROP TABLE guarda_resistencia;
DROP TABLE divide_parte;
DROP TABLE guarda_divide;
DROP TABLE divide_origem;


-- Hit dice per step of challenge when a creature advances, by type: the SRD's table of
-- improved monsters (dragons and outsiders every 2, animals, magical beasts and monstrous
-- humanoids every 3, the rest every 4).
CREATE TEMP TABLE tipo_nd (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1), ND_DV INTEGER NOT NULL);
INSERT INTO tipo_nd SELECT t.ID, t.NOME, (SELECT count(*) FROM tipo x WHERE x.ID = t.ID AND x.NOME = t.NOME), t.ND_DV
FROM (SELECT 1 AS ID, 'Aberração' AS NOME, 4 AS ND_DV
      UNION ALL SELECT 2, 'Animal', 3
      UNION ALL SELECT 3, 'Besta Mágica', 3
      UNION ALL SELECT 4, 'Constructo', 4
      UNION ALL SELECT 5, 'Dragão', 2
      UNION ALL SELECT 6, 'Elemental', 4
      UNION ALL SELECT 7, 'Extra-Planar', 2
      UNION ALL SELECT 8, 'Fada', 4
      UNION ALL SELECT 9, 'Gigante', 4
      UNION ALL SELECT 10, 'Humanóide', 4
      UNION ALL SELECT 11, 'Humanóide Monstruoso', 3
      UNION ALL SELECT 12, 'Inseto', 4
      UNION ALL SELECT 13, 'Limo', 4
      UNION ALL SELECT 14, 'Morto-Vivo', 4
      UNION ALL SELECT 15, 'Planta', 4) t;
UPDATE tipo SET ND_DV = (SELECT ND_DV FROM tipo_nd WHERE tipo_nd.ID = tipo.ID)
WHERE ID IN (SELECT ID FROM tipo_nd);
DROP TABLE tipo_nd;

-- Mindless undead templates keep only the undead's good Will save.
CREATE TEMP TABLE modelo_res (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO modelo_res VALUES (8, 'Esqueleto', (SELECT count(*) FROM modelo WHERE ID = 8 AND MODELO = 'Esqueleto'));
INSERT INTO modelo_res VALUES (9, 'Zumbi', (SELECT count(*) FROM modelo WHERE ID = 9 AND MODELO = 'Zumbi'));
UPDATE modelo SET FORTITUDE = 6, REFLEXOS = 6, VONTADE = 12 WHERE ID IN (SELECT ID FROM modelo_res);
DROP TABLE modelo_res;

-- Lycanthropes: the shape page lists the templates by this subtype.
UPDATE modelo SET SUBTIPO = 'Metamorfo, Licantropo'
WHERE ID BETWEEN 64 AND 68 AND MODELO LIKE 'Licantropo (%)' AND SUBTIPO = 'Metamorfo';

-- Save effects in the words the dice form selects.
UPDATE especiais SET EFEITO = 'Reduz' WHERE EFEITO = 'reduz à metade';
UPDATE especiais SET EFEITO = 'Anula' WHERE EFEITO IN ('anula', 'anula a paralisia');

-- Shapes of creatures' own abilities and of our own rules, after the race shapes (which take
-- the ids after the hand-written ones) and the spells they name. "Licantropo" lists the
-- lycanthrope templates, not creatures, so its condition is not read. Grantors are found by
-- name: a renamed feat or spell leaves them empty, which the data tests catch.
INSERT INTO forma (ID,NOME,GUIA,BUSCA,METODO,ID_TAL,ID_MAG,ID_FON,PAGINA) VALUES
(60,'Alterar Forma','Forma','TIPO not in (''Constructo'',''Morto-Vivo'',''Limo'') and coalesce(SUBTIPO,'''') not like ''%Incorpóreo%''','Alterar Forma',NULL,(SELECT ID FROM magias WHERE MAGIA = 'Metamorfose Completa'),1,NULL),
(61,'Forma Animal','Forma','TIPO = ''Animal''','Forma Animal',NULL,(SELECT ID FROM magias WHERE MAGIA = 'Formas Animais'),1,NULL),
(62,'Licantropo','Forma',NULL,'Licantropia',NULL,NULL,1,NULL),
(63,'Forma Predileta','Forma','TIPO = ''Animal'' and TAMANHO in (''Pequeno'',''Médio'',''Grande'') and QTD_DV <= :DV','Forma Predileta',(SELECT ID FROM talento WHERE TALENTO = 'Forma Selvagem'),NULL,3,NULL),
(64,'Metamorfose Dracônica','Forma','TIPO in (''Dragão'',''Inseto'') and QTD_DV <= :DV and coalesce(SUBTIPO,'''') not like ''%Incorpóreo%''','Metamorfose Dracônica',(SELECT ID FROM talento WHERE TALENTO = 'Apoteose Dracônica'),NULL,3,NULL),
(65,'Forma das Profundezas','Forma','coalesce(DESL_NADO,'''') <> '''' and QTD_DV <= :DV and coalesce(SUBTIPO,'''') not like ''%Incorpóreo%''','Forma das Profundezas',NULL,(SELECT ID FROM magias WHERE MAGIA = 'Metamorfose'),3,NULL),
(66,'Metamorfose Tórrida','Forma','coalesce(SUBTIPO,'''') like ''%Fogo%'' and TIPO in (''Elemental'',''Extra-Planar'',''Besta Mágica'',''Animal'')','Metamorfose Torrida',NULL,(SELECT ID FROM magias WHERE MAGIA = 'Forma Elemental'),3,NULL);

-- Attack rows completed by hand for what the creature builder reads of them, after the imported
-- rows and the generated creature files.
--
-- Each row names the creature its id must hold; a different name, or an attack row that is not
-- the one named, stops the build through the CHECK of the temporary table, rather than writing
-- onto another creature.

-- Composite bows with the Strength rating their stat block prints: the bow adds its wielder's
-- Strength bonus up to the rating, so the solar's +5 bow deals +5 of its +9.
CREATE TEMP TABLE arco_composto (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, ID_ARM INTEGER NOT NULL,
  FOR_ARCO INTEGER NOT NULL, ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO arco_composto (ID_MON, NOME, ORD, ID_ARM, FOR_ARCO) VALUES
  (74, 'Bralani', 1, 766, 4),
  (77, 'Centauro', 2, 766, 4),
  (110, 'Erínia', 1, 766, 5),
  (321, 'Gigante das Tempestades', 2, 766, 14),
  (343, 'Harpia Arqueira, Guerreiro de 7º Nível', 0, 766, 1),
  (367, 'Anjo, Solar', 1, 766, 5),
  (407, 'Homem-Tigre, Forma Humana', 1, 766, 1),
  (413, 'Lorde Lobisomem, Forma Humana', 1, 766, 4);
UPDATE arco_composto SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = arco_composto.ID_MON AND m.MONSTRO = arco_composto.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = arco_composto.ID_MON AND a.ORD = arco_composto.ORD
     AND a.ID_ARM = arco_composto.ID_ARM);
UPDATE monstro_atq SET
  FOR_ARCO = (SELECT t.FOR_ARCO FROM arco_composto t WHERE t.ID_MON = monstro_atq.ID_MON AND t.ORD = monstro_atq.ORD)
WHERE EXISTS (SELECT 1 FROM arco_composto t WHERE t.ID_MON = monstro_atq.ID_MON AND t.ORD = monstro_atq.ORD
                AND t.ID_ARM = monstro_atq.ID_ARM);
DROP TABLE arco_composto;

-- A weapon swung as a secondary attack beside a primary natural one: the werebear's hybrid
-- form strikes with one claw at its full Strength and adds the greataxe and the bite at half
-- of it, so the axe is secondary as the bite is.
CREATE TEMP TABLE arma_secundaria (
  ID_MON INTEGER NOT NULL, NOME TEXT NOT NULL, ORD INTEGER NOT NULL, ID_ARM INTEGER NOT NULL,
  ACHOU INTEGER CHECK (ACHOU = 1));
INSERT INTO arma_secundaria (ID_MON, NOME, ORD, ID_ARM) VALUES
  (400, 'Homem-Urso, Forma Híbrida', 1, 84);
UPDATE arma_secundaria SET ACHOU =
  (SELECT count(*) FROM monstro m WHERE m.ID = arma_secundaria.ID_MON AND m.MONSTRO = arma_secundaria.NOME) *
  (SELECT count(*) FROM monstro_atq a WHERE a.ID_MON = arma_secundaria.ID_MON AND a.ORD = arma_secundaria.ORD
     AND a.ID_ARM = arma_secundaria.ID_ARM);
UPDATE monstro_atq SET BASE = '2'
WHERE EXISTS (SELECT 1 FROM arma_secundaria t WHERE t.ID_MON = monstro_atq.ID_MON AND t.ORD = monstro_atq.ORD
                AND t.ID_ARM = monstro_atq.ID_ARM);
DROP TABLE arma_secundaria;

-- Animal companions at the ids the ally lists use.
--
-- The companion candidates are chosen by id, in six bands of effective druid level. The SRD
-- animals were imported under other ids; each moves to an id of the band whose level the
-- druid needs for it (1st, 4th, 7th, 10th, 13th, 16th), found by name. A name that is
-- missing or not unique stops the build (the CHECK below), rather than moving nothing.

CREATE TEMP TABLE mover_criatura (
  NOVO   INTEGER PRIMARY KEY,
  NOME   TEXT NOT NULL,
  ACHOU  INTEGER CHECK (ACHOU = 1),
  ANTIGO INTEGER NOT NULL UNIQUE
);

INSERT INTO mover_criatura (NOVO, NOME, ACHOU, ANTIGO)
SELECT n.NOVO, n.NOME,
       (SELECT count(*) FROM monstro WHERE MONSTRO = n.NOME),
       (SELECT ID FROM monstro WHERE MONSTRO = n.NOME)
FROM (
  -- druid level 1 and up
            SELECT 490 AS NOVO, 'Águia' AS NOME
  UNION ALL SELECT 498, 'Cachorro'
  UNION ALL SELECT 499, 'Camelo'
  UNION ALL SELECT 500, 'Cão de Montaria'
  UNION ALL SELECT 503, 'Cavalo Leve'
  UNION ALL SELECT 504, 'Cavalo Pesado'
  UNION ALL SELECT 508, 'Víbora Pequena'
  UNION ALL SELECT 530, 'Lobo'
  UNION ALL SELECT 538, 'Pônei'
  -- 4 and up
  UNION ALL SELECT 18,  'Morcego Atroz'
  UNION ALL SELECT 20,  'Texugo Atroz'
  UNION ALL SELECT 501, 'Carcaju'
  UNION ALL SELECT 506, 'Cobra Constritora'
  UNION ALL SELECT 512, 'Víbora Grande'
  UNION ALL SELECT 515, 'Crocodilo'
  UNION ALL SELECT 521, 'Gorila'
  UNION ALL SELECT 522, 'Guepardo'
  UNION ALL SELECT 524, 'Javali'
  UNION ALL SELECT 529, 'Leopardo'
  UNION ALL SELECT 546, 'Tubarão Grande'
  -- 7 and up
  UNION ALL SELECT 13,  'Carcaju Atroz'
  UNION ALL SELECT 14,  'Gorila Atroz'
  UNION ALL SELECT 15,  'Javali Atroz'
  UNION ALL SELECT 17,  'Lobo Atroz'
  UNION ALL SELECT 99,  'Deinonico'
  UNION ALL SELECT 100, 'Elasmossauro'
  UNION ALL SELECT 511, 'Víbora Enorme'
  UNION ALL SELECT 516, 'Crocodilo Gigante'
  UNION ALL SELECT 528, 'Leão'
  UNION ALL SELECT 541, 'Rinoceronte'
  UNION ALL SELECT 544, 'Tigre'
  -- 10 and up
  UNION ALL SELECT 16,  'Leão Atroz'
  UNION ALL SELECT 101, 'Megaraptor'
  UNION ALL SELECT 496, 'Orca'
  UNION ALL SELECT 507, 'Cobra Constritora Gigante'
  UNION ALL SELECT 545, 'Tubarão Enorme'
  UNION ALL SELECT 550, 'Urso Polar'
  -- 13 and up
  UNION ALL SELECT 517, 'Elefante'
  UNION ALL SELECT 537, 'Polvo Gigante'
  -- 16 and up
  UNION ALL SELECT 21,  'Tigre Atroz'
  UNION ALL SELECT 104, 'Tricerátopo'
  UNION ALL SELECT 532, 'Lula Gigante'
) n;

-- Every table that names a creature by id follows the move.
UPDATE monstro SET ID = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = monstro.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_criatura);
UPDATE animal SET ID = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = animal.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_criatura);
UPDATE raca SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = raca.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE hsm SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = hsm.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE monstro_atq SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = monstro_atq.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE monstro_item SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = monstro_item.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE monstro_prc SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = monstro_prc.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE monstro_tal SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = monstro_tal.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE monstro_pln SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = monstro_pln.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE especiais SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = especiais.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE modelo_tm SET ID_MON = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = modelo_tm.ID_MON)
 WHERE ID_MON IN (SELECT ANTIGO FROM mover_criatura);
UPDATE modelo SET ID_MON_BASE = (SELECT NOVO FROM mover_criatura WHERE ANTIGO = modelo.ID_MON_BASE)
 WHERE ID_MON_BASE IN (SELECT ANTIGO FROM mover_criatura);

DROP TABLE mover_criatura;

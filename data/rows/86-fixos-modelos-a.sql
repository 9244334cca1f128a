-- Creature templates the program offers or treats by id (first block: 3, 29-38, 40, 43-46,
-- 48-51).
--
-- None of these came with the import, so every row is written here. The rules of the template
-- lists decide what each id must be:
--   3, 29-38, 40  living, corporeal creatures only (no undead, no incorporeal): the awakened
--                 animal or tree (3), the ten half-dragons, one per true dragon (29-38), and
--                 the lesser dragon-blooded creature (40);
--   43            corporeal undead with Wisdom 10 or more;
--   44            only as a second template over a "Lich";
--   45, 46        the hit-point templates (full class die on later levels; full dice, +15
--                 attack and the arcane shield, which the program adds itself);
--   48, 49        the lawful and the chaotic planar creature (law axis);
--   50            Intelligence 4 or more;
--   51            at most 2 hit dice and no score above 18, which the program enforces.
-- The half-dragons copy the SRD half-dragon row by name; a missing or doubled base row stops
-- the build (the CHECK below) rather than copying nothing.
-- Child rows use their own id blocks (901+ in modelo_dv, 9001+ in especiais and hsm), so rows
-- appended by other files cannot collide with them.

CREATE TEMP TABLE base_modelo_a (
  NOME  TEXT PRIMARY KEY,
  ACHOU INTEGER CHECK (ACHOU = 1)
);
INSERT INTO base_modelo_a (NOME, ACHOU)
SELECT n.NOME, (SELECT count(*) FROM modelo WHERE MODELO = n.NOME)
FROM (SELECT 'Meio-Dragão' AS NOME UNION ALL SELECT 'Celestial' UNION ALL SELECT 'Lich') n;

-- The ten half-dragons: the SRD values of the half-dragon, the hit die one step larger, and
-- the dragon's usual alignment, breath weapon and energy immunity.
CREATE TEMP TABLE cor_dragao (
  ID        INTEGER PRIMARY KEY,
  COR       TEXT NOT NULL,
  LEI       TEXT NOT NULL,
  MORAL     TEXT NOT NULL,
  SOPRO     TEXT NOT NULL,
  ENERGIA   TEXT NOT NULL
);
INSERT INTO cor_dragao (ID, COR, LEI, MORAL, SOPRO, ENERGIA) VALUES
(29, 'Preto',    'Caótico', 'Mau', 'linha de 18 m', 'ácido'),
(30, 'Azul',     'Leal',    'Mau', 'linha de 18 m', 'eletricidade'),
(31, 'Verde',    'Leal',    'Mau', 'cone de 9 m',   'ácido'),
(32, 'Vermelho', 'Caótico', 'Mau', 'cone de 9 m',   'fogo'),
(33, 'Branco',   'Caótico', 'Mau', 'cone de 9 m',   'frio'),
(34, 'Latão',    'Caótico', 'Bom', 'linha de 18 m', 'fogo'),
(35, 'Bronze',   'Leal',    'Bom', 'linha de 18 m', 'eletricidade'),
(36, 'Cobre',    'Caótico', 'Bom', 'linha de 18 m', 'ácido'),
(37, 'Ouro',     'Leal',    'Bom', 'cone de 9 m',   'fogo'),
(38, 'Prata',    'Leal',    'Bom', 'cone de 9 m',   'frio');

INSERT INTO modelo (ID, MODELO, BUSCA, MONSTRO, TIPO_APLICA, TIPO, SUBTIPO, DV, QTD_DV,
                    FORCA, DESTREZA, CONSTITUICAO, INTELIGENCIA, SABEDORIA, CARISMA,
                    FOR_MOD, DES_MOD, CON_MOD, INT_MOD, SAB_MOD, CAR_MOD, TAMANHO,
                    DESL_TERRA, DESL_NADO, DESL_ESCALA, DESL_VOO, TIPO_VOO,
                    TENDENCIAF, TENDENCIA1, TENDENCIA2, AJUSTENIVEL, ND, RD, RD_TIPO, RM,
                    FORTITUDE, REFLEXOS, VONTADE, CA_MATURAL, CA_DEFLEXAO, CA_BON, CA_OUT,
                    AMBIENTE, CLIMA, ORGANIZACAO, BENEFICIOS, DESCRICAO, ID_FON, PAGINA, TP)
SELECT c.ID, 'Meio-Dragão (' || c.COR || ')',
       lower('meio-dragao (' || replace(replace(replace(c.COR, 'ã', 'a'), 'ó', 'o'), 'í', 'i') || ')'),
       m.MONSTRO, m.TIPO_APLICA, m.TIPO, m.SUBTIPO, coalesce(m.DV, '++'), m.QTD_DV,
       m.FORCA, m.DESTREZA, m.CONSTITUICAO, m.INTELIGENCIA, m.SABEDORIA, m.CARISMA,
       m.FOR_MOD, m.DES_MOD, m.CON_MOD, m.INT_MOD, m.SAB_MOD, m.CAR_MOD, m.TAMANHO,
       m.DESL_TERRA, m.DESL_NADO, m.DESL_ESCALA, m.DESL_VOO, m.TIPO_VOO,
       NULL, c.LEI, c.MORAL, m.AJUSTENIVEL, m.ND, m.RD, m.RD_TIPO, m.RM,
       m.FORTITUDE, m.REFLEXOS, m.VONTADE, m.CA_MATURAL, m.CA_DEFLEXAO, m.CA_BON, m.CA_OUT,
       m.AMBIENTE, m.CLIMA, m.ORGANIZACAO, m.BENEFICIOS,
       'Descendente de um dragão ' || lower(c.COR) || ' e de uma criatura viva e corpórea. '
         || 'O dado de vida aumenta um passo (até d12), +4 de armadura natural, For +8, Con +2, '
         || 'Int +2, Car +2, visão no escuro 18 m e visão na penumbra, imunidade a sono, '
         || 'paralisia e ' || c.ENERGIA || '. Sopro 1/dia: ' || c.SOPRO || ' de ' || c.ENERGIA
         || ', 6d8 (Reflexos reduz à metade, CD 10 + 1/2 DV + mod. Con). Criaturas Grandes ou '
         || 'maiores ganham asas (voo com o dobro do deslocamento terrestre, manobrabilidade média). '
         || 'Tendência: geralmente a do dragão ancestral.',
       m.ID_FON, m.PAGINA, m.TP
FROM cor_dragao c, modelo m
WHERE m.MODELO = 'Meio-Dragão';

-- Templates of our own or from the open epic rules.
INSERT INTO modelo (ID, MODELO, BUSCA, TIPO_APLICA, TIPO, SUBTIPO, DV, QTD_DV,
                    FORCA, FOR_MOD, DESTREZA, DES_MOD, CONSTITUICAO, CON_MOD,
                    INTELIGENCIA, INT_MOD, SABEDORIA, SAB_MOD, CARISMA, CAR_MOD, TAMANHO,
                    DESL_TERRA, DESL_VOO, TIPO_VOO, TENDENCIAF, TENDENCIA1, TENDENCIA2,
                    AJUSTENIVEL, ND, RD, RD_TIPO, CA_MATURAL, BENEFICIOS, DESCRICAO, ID_FON, TP)
VALUES
(3, 'Desperto', 'desperto', ',2,15,', '<Variável>', 'Aumentado', NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 10, 'A', NULL, NULL, 2, 'S', NULL,
 NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, 1, NULL, NULL, NULL, NULL,
 'Animal ou árvore que recebeu consciência pela magia despertar. Um animal passa a ser besta '
 || 'mágica; uma árvore continua planta. Inteligência 10 (3d6), Carisma +2 (1d3), +2 dados de '
 || 'vida, fala um idioma que o despertador conheça e costuma ser amigável a ele. Só criaturas '
 || 'vivas e corpóreas podem ser despertadas.', 1, 1),
(40, 'Dracônico', 'draconico', NULL, '<Variável>', 'Aumentado', NULL, NULL,
 2, 'S', NULL, NULL, 2, 'S', NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL,
 1, 1, NULL, NULL, 1, NULL,
 'Criatura viva e corpórea com uma gota de sangue de dragão nas veias, mais distante do '
 || 'ancestral que um meio-dragão. For +2, Con +2, +1 de armadura natural, visão no escuro 18 m, '
 || 'visão na penumbra, imunidade a sono e paralisia e sopro fraco 1/dia (cone de 3 m, 2d6 da '
 || 'energia do dragão ancestral, Reflexos reduz à metade). Um animal passa a ser besta mágica.',
 3, 3),
(43, 'Costurado com Magias', 'costurado com magias', ',14,', NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL,
 2, 1, 5, '/mágica', NULL, '<BF>|<FORT>2|<REF>2|<VON>2|',
 'Morto-vivo corpóreo cujo corpo foi costurado com runas que prendem magias a ele. Exige '
 || 'Sabedoria 10 ou mais. Recebe redução de dano 5/mágica, resistência à magia de 5 + DV '
 || '(no máximo 25), +2 de resistência à expulsão, +2 em todos os testes de resistência e '
 || 'habilidades similares a magia de conjuração e necromancia, duas vezes por dia cada, em '
 || 'número que cresce com a Sabedoria.', 3, 3),
(44, 'Demilich', 'demilich', ',10,14,', 'Morto-Vivo', 'Aumentado', 'd12', NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 10, 'S', 10, 'S', 10, 'S', 'Diminuto',
 NULL, '54', 'Perfeita', NULL, NULL, 'Mau',
 6, 6, 15, '/épica e concussão', NULL, '<BF>|<BTP>8|<CA>DV|<AC>DV|<TPA>ALL|',
 'Lich que abandonou o corpo: resta o crânio, que flutua (voo 54 m, perfeita). Só pode '
 || 'tornar-se demilich quem já é lich. Int, Sab e Car +10, bônus de intuição na CA e nos '
 || 'ataques igual aos DV, toque paralisante (10d6), aura de medo, aprisionar a alma, '
 || 'imunidade a magia, frio, eletricidade, metamorfose e efeitos de ação mental, '
 || 'resistência 20 a ácido, fogo e sônico, resistência à expulsão +20, redução de dano '
 || '15/épica e concussão, Acelerar Magia e Sem Gestos automáticos.', 1, 1),
(45, 'Heroico', 'heroico', ',1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,', NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL,
 1, 1, NULL, NULL, NULL, NULL,
 'Criatura excepcional, talhada para grandes feitos: cada nível de classe depois do '
 || 'primeiro lhe dá o dado de vida de classe inteiro, em vez da média ou de uma rolagem.',
 3, 3),
(46, 'Paragon', 'paragon', ',1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,', NULL, NULL, NULL, NULL,
 15, 'S', 15, 'S', 15, 'S', 15, 'S', 15, 'S', 15, 'S', NULL,
 'MOV*3', NULL, NULL, NULL, NULL, NULL,
 15, 15, 10, '/épica', NULL, '<BF>|<BTP>8|<CA>12|@<BF>|<RM>DV+25|@<BF>|<RCA>20|@<BF>|<BTP>6|<PRCATR>ALL[10]|',
 'O exemplar perfeito da sua espécie. Pontos de vida máximos em todos os dados de vida, '
 || '+15 nas jogadas de ataque, escudo arcano permanente (+4 na CA), +12 de intuição na CA, '
 || '+15 em todas as habilidades, deslocamentos triplicados, +10 de intuição nos testes de '
 || 'resistência e de competência nas perícias, cura acelerada 20, resistência 10 a todas '
 || 'as energias, resistência à magia DV + 25 e redução de dano 10/épica.', 1, 1),
(48, 'Axiomático', 'axiomatico', NULL, '<Variável>', 'Extraplanar, Leal', NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 3, 'S', NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, 'Leal', NULL,
 2, NULL, NULL, NULL, NULL, NULL,
 'Criatura de um plano da ordem absoluta. Sempre leal. Visão no escuro 18 m, resistência '
 || 'à magia DV + 5 (no máximo 25), redução de dano conforme os DV (5/mágica de 4 a 11 DV, '
 || '10/mágica a partir de 12) e destruir o caos 1/dia (+Car no ataque, +DV no dano contra '
 || 'criaturas caóticas).', 3, 3),
(49, 'Anárquico', 'anarquico', NULL, '<Variável>', 'Extraplanar, Caótico', NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, 3, 'S', NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, 'Caótico', NULL,
 2, NULL, NULL, NULL, NULL, NULL,
 'Criatura de um plano do caos puro. Sempre caótica. Visão no escuro 18 m, resistência '
 || 'à magia DV + 5 (no máximo 25), redução de dano conforme os DV (5/mágica de 4 a 11 DV, '
 || '10/mágica a partir de 12) e destruir a ordem 1/dia (+Car no ataque, +DV no dano contra '
 || 'criaturas leais).', 3, 3),
(50, 'Santo', 'santo', ',1,2,3,5,6,7,8,9,10,11,12,13,15,', '<Variável>', 'Bem', NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 2, 'S', 4, 'S', NULL,
 NULL, NULL, NULL, NULL, NULL, 'Bom',
 2, 2, 10, '/mal', NULL, '<BF>|<BTP>13|<FORT>2|<REF>2|<VON>2|',
 'Criatura de bondade exemplar, tocada pelo divino em vida. Exige Inteligência 4 ou mais '
 || 'e tendência boa. Sab +2, Car +4, +2 sagrado nos testes de resistência, redução de dano '
 || '10/mal, resistência 10 a ácido, frio e eletricidade, aura protetora contra o mal e '
 || 'imunidade a doenças e venenos.', 3, 3),
(51, 'Filhote', 'filhote', ',1,2,3,5,8,9,10,11,12,15,', NULL, NULL, NULL, 2,
 NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL,
 NULL, NULL, NULL, NULL, NULL, NULL,
 'A criatura ainda jovem: tem no máximo 2 dados de vida (de raça ou de classe) e nenhum '
 || 'valor de habilidade acima de 18. Reduza o nível de desafio conforme os DV perdidos.',
 3, 2);

-- The dragon-blooded, lawful and chaotic templates apply where their models do.
UPDATE modelo SET TIPO_APLICA = (SELECT TIPO_APLICA FROM modelo WHERE MODELO = 'Meio-Dragão')
 WHERE ID = 40;
UPDATE modelo SET TIPO_APLICA = (SELECT TIPO_APLICA FROM modelo WHERE MODELO = 'Celestial')
 WHERE ID IN (48, 49);

-- Values by hit dice, one row per hit die from 1 to 19 and one for 20 and up, since every
-- row of the creature's range counts and a row without a challenge would undo the template's.
-- The lawful and chaotic creatures take the celestial's challenge and damage reduction for
-- that hit die and spell resistance 5 + HD (at most 25); the spell-stitched undead +1
-- challenge and the same spell resistance.
WITH RECURSIVE dv(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM dv WHERE N < 20)
INSERT INTO modelo_dv (ID, ID_MOD, DV_I, DV_F, ND, RM, RD, RD_TIPO)
SELECT 900 + 20 * t.K + dv.N, t.ID_MOD, dv.N, CASE WHEN dv.N = 20 THEN 999 ELSE dv.N END,
       CASE WHEN t.ID_MOD = 43 THEN 1 ELSE c.ND END,
       min(dv.N + 5, 25),
       CASE WHEN t.ID_MOD = 43 THEN NULL ELSE c.RD END,
       CASE WHEN t.ID_MOD = 43 THEN NULL ELSE c.RD_TIPO END
FROM dv
CROSS JOIN (SELECT 0 AS K, 43 AS ID_MOD UNION ALL SELECT 1, 48 UNION ALL SELECT 2, 49) t
LEFT JOIN modelo_dv c
  ON c.ID_MOD = (SELECT ID FROM modelo WHERE MODELO = 'Celestial')
 AND c.DV_I <= dv.N AND c.DV_F >= dv.N;

-- Special attacks and qualities the templates give (AQ "A" attack, "Q" quality). The builder
-- works the breath's difficulty out of TESTE and HAB_CD.
INSERT INTO especiais (ID, ID_MOD, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO)
SELECT 9000 + 3 * (c.ID - 29) + 1, c.ID, 'A', 'Sopro',
       c.SOPRO || ' de ' || c.ENERGIA || ', 6d8, 1/dia', 'REF', 'CON', 'reduz à metade', '6', 'd8'
FROM cor_dragao c
UNION ALL
SELECT 9000 + 3 * (c.ID - 29) + 2, c.ID, 'Q', 'Imunidade a ' || c.ENERGIA, NULL, NULL, NULL, NULL, NULL, NULL
FROM cor_dragao c
UNION ALL
SELECT 9000 + 3 * (c.ID - 29) + 3, c.ID, 'Q', 'Imunidade a sono e paralisia', NULL, NULL, NULL, NULL, NULL, NULL
FROM cor_dragao c;

INSERT INTO especiais (ID, ID_MOD, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO) VALUES
(9041, 40, 'A', 'Sopro', 'cone de 3 m, 2d6 da energia do ancestral, 1/dia', 'REF', 'CON', 'reduz à metade', '2', 'd6'),
(9042, 40, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9043, 40, 'Q', 'Imunidade a sono e paralisia', NULL, NULL, NULL, NULL, NULL, NULL),
(9044, 3, 'Q', 'Idioma', 'fala um idioma do despertador', NULL, NULL, NULL, NULL, NULL),
(9045, 43, 'Q', 'Resistência à Expulsão', '+2', NULL, NULL, NULL, NULL, NULL),
(9046, 43, 'A', 'Habilidades Similares a Magia', 'conjuração e necromancia, 2/dia cada', NULL, NULL, NULL, NULL, NULL),
(9047, 44, 'A', 'Toque Paralisante', '10d6', 'FORT', 'CAR', 'anula a paralisia', '10', 'd6'),
(9048, 44, 'A', 'Aura de Medo', '18 m', 'VON', 'CAR', 'anula', NULL, NULL),
(9049, 44, 'A', 'Aprisionar a Alma', NULL, 'FORT', 'CAR', 'anula', NULL, NULL),
(9050, 44, 'Q', 'Imunidade a Magia', NULL, NULL, NULL, NULL, NULL, NULL),
(9051, 44, 'Q', 'Resistência à Expulsão', '+20', NULL, NULL, NULL, NULL, NULL),
(9052, 44, 'Q', 'Imunidade a frio', NULL, NULL, NULL, NULL, NULL, NULL),
(9053, 44, 'Q', 'Imunidade a eletricidade', NULL, NULL, NULL, NULL, NULL, NULL),
(9054, 46, 'Q', 'Cura Acelerada', '20', NULL, NULL, NULL, NULL, NULL),
(9055, 46, 'Q', 'Resistência a Energia', '10 (todas)', NULL, NULL, NULL, NULL, NULL),
(9056, 48, 'A', 'Destruir o Caos', '1/dia', NULL, NULL, NULL, NULL, NULL),
(9057, 48, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9058, 49, 'A', 'Destruir a Ordem', '1/dia', NULL, NULL, NULL, NULL, NULL),
(9059, 49, 'Q', 'Visão no Escuro', '18 m', NULL, NULL, NULL, NULL, NULL),
(9060, 50, 'Q', 'Aura Protetora', 'contra o mal', NULL, NULL, NULL, NULL, NULL),
(9061, 50, 'Q', 'Imunidade a doenças e venenos', NULL, NULL, NULL, NULL, NULL, NULL);

-- The demilich's spell-like abilities, caster level = hit dice, keyed to Charisma. Spells are
-- found by name; a missing or doubled name stops the build.
CREATE TEMP TABLE hsm_demilich (
  ID     INTEGER PRIMARY KEY,
  NOME   TEXT NOT NULL,
  USOS   TEXT NOT NULL,
  ACHOU  INTEGER CHECK (ACHOU = 1),
  ID_MAG INTEGER
);
INSERT INTO hsm_demilich (ID, NOME, USOS, ACHOU, ID_MAG)
SELECT n.ID, n.NOME, n.USOS,
       (SELECT count(*) FROM magias WHERE MAGIA = n.NOME),
       (SELECT ID FROM magias WHERE MAGIA = n.NOME)
FROM (SELECT 9001 AS ID, 'Alterar-se' AS NOME, 'à vontade' AS USOS
      UNION ALL SELECT 9002, 'Projeção Astral', 'à vontade'
      UNION ALL SELECT 9003, 'Criar Mortos-Vivos', 'à vontade'
      UNION ALL SELECT 9004, 'Criar Mortos-Vivos Maiores', 'à vontade'
      UNION ALL SELECT 9005, 'Sentença de Morte', 'à vontade'
      UNION ALL SELECT 9006, 'Dissipar Magia Maior', 'à vontade'
      UNION ALL SELECT 9007, 'Enervação', 'à vontade'
      UNION ALL SELECT 9008, 'Infligir Ferimentos Supremos', 'à vontade'
      UNION ALL SELECT 9009, 'Telecinésia', 'à vontade'
      UNION ALL SELECT 9010, 'Massacre Fantasmagórico', 'à vontade'
      UNION ALL SELECT 9011, 'Aliado Extraplanar Maior', '2/dia') n;

INSERT INTO hsm (ID, ID_MOD, ID_MAG, QTD_DIA, NIV_CONJ, ATRIBUTO, TIPO)
SELECT ID, 44, ID_MAG, USOS, NULL, 'Carisma', '1' FROM hsm_demilich;

DROP TABLE hsm_demilich;
DROP TABLE cor_dragao;
DROP TABLE base_modelo_a;

-- Items the program refers to by id that the imported catalogue has elsewhere or not at all.
--
-- Some SRD items were imported under other ids: they move to the id the program uses, found
-- by name so that a change of the import order cannot move the wrong row. A name that is
-- missing or not unique stops the build (the CHECK below), rather than moving nothing.

CREATE TEMP TABLE mover_item (
  NOVO   INTEGER PRIMARY KEY,
  NOME   TEXT NOT NULL,
  ACHOU  INTEGER CHECK (ACHOU = 1),
  ANTIGO INTEGER NOT NULL UNIQUE
);

-- Spell range doubles with the enlarge rods; duration doubles with the extend rods.
-- The monk's belt counts as five monk levels even for a character without any.
-- The tower shield is the one that costs -2 on attacks.
INSERT INTO mover_item (NOVO, NOME, ACHOU, ANTIGO)
SELECT n.NOVO, n.NOME,
       (SELECT count(*) FROM item WHERE ITEM = n.NOME),
       (SELECT ID FROM item WHERE ITEM = n.NOME)
FROM (SELECT 1495 AS NOVO, 'Bastão Metamágico de Ampliar Menor' AS NOME
      UNION ALL SELECT 1496, 'Bastão Metamágico de Ampliar'
      UNION ALL SELECT 1497, 'Bastão Metamágico de Ampliar Maior'
      UNION ALL SELECT 1501, 'Bastão Metamágico de Estender Menor'
      UNION ALL SELECT 1502, 'Bastão Metamágico de Estender'
      UNION ALL SELECT 1503, 'Bastão Metamágico de Estender Maior'
      UNION ALL SELECT 1837, 'Cinto do Monge'
      UNION ALL SELECT 2060, 'Escudo de Corpo') n;

UPDATE item SET ID = (SELECT NOVO FROM mover_item WHERE ANTIGO = item.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_item);
UPDATE item SET ID_MUN = (SELECT NOVO FROM mover_item WHERE ANTIGO = item.ID_MUN)
 WHERE ID_MUN IN (SELECT ANTIGO FROM mover_item);
UPDATE monstro_item SET ID_ITEM = (SELECT NOVO FROM mover_item WHERE ANTIGO = monstro_item.ID_ITEM)
 WHERE ID_ITEM IN (SELECT ANTIGO FROM mover_item);
UPDATE monstro_atq SET ID_ARM = (SELECT NOVO FROM mover_item WHERE ANTIGO = monstro_atq.ID_ARM)
 WHERE ID_ARM IN (SELECT ANTIGO FROM mover_item);
UPDATE modelo_tm SET ID_ARM = (SELECT NOVO FROM mover_item WHERE ANTIGO = modelo_tm.ID_ARM)
 WHERE ID_ARM IN (SELECT ANTIGO FROM mover_item);
UPDATE classe_arm SET ID_ARM = (SELECT NOVO FROM mover_item WHERE ANTIGO = classe_arm.ID_ARM)
 WHERE ID_ARM IN (SELECT ANTIGO FROM mover_item);
UPDATE divindade SET ID_ARM = (SELECT NOVO FROM mover_item WHERE ANTIGO = divindade.ID_ARM)
 WHERE ID_ARM IN (SELECT ANTIGO FROM mover_item);
UPDATE hsm SET ID_ITM = (SELECT NOVO FROM mover_item WHERE ANTIGO = hsm.ID_ITM)
 WHERE ID_ITM IN (SELECT ANTIGO FROM mover_item);

DROP TABLE mover_item;

-- Rhino hide: +2 hide armour; the charge damage is applied by the attack code for this id.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ID_FON,X,MUNDANO,MAGICO,ESPACO,TAMANHO,
                  QUEBRA,DUR,PV,SIMILAR,BONUS,DESTREZA,PENALIDADE,FALHA_ARC,DESLOCA,IDENTIFICAR,DESCRICAO)
SELECT 1359,'Armadura de Couro de Rinoceronte','armadura de couro de rinoceronte','Armadura Média',
       5165,12.5,1,1,0,2,'Corpo','Médio','1',10,15,'Gibão de Peles',3,4,-2,20,'Reduz',
       'Armadura de Couro de Rinoceronte',
       'Gibão de peles +2 feito do couro de um rinoceronte. Além do bônus na CA, causa +2d6 de dano '
       || 'em todo ataque de investida do usuário, inclusive montado. Transmutação moderada; NC 9; '
       || 'Criar Armaduras e Armas Mágicas. Preço 5.165 PO; custo 2.665 PO + 200 XP.';

-- Big-city inn and tavern services, priced per night or per performance.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ID_FON,X,MUNDANO,MAGICO,ESPACO,TAMANHO,DESCRICAO) VALUES
(3333,'Meretriz de Luxo','meretriz de luxo','Serviço',20,0,1,1,1,0,'Off','Médio',
 'Companhia de alto luxo nas grandes cidades, por noite.'),
(3334,'Meretriz Bonita','meretriz bonita','Serviço',5,0,1,1,1,0,'Off','Médio',
 'Companhia de boa aparência em estalagens e tavernas de cidade grande, por noite.'),
(3335,'Meretriz Comum','meretriz comum','Serviço',2,0,1,1,1,0,'Off','Médio',
 'Companhia comum de estalagem ou taverna, por noite.'),
(3336,'Meretriz Vulgar','meretriz vulgar','Serviço',1,0,1,1,1,0,'Off','Médio',
 'Companhia barata das tavernas mais simples, por noite.'),
(3384,'Execução Artistica de Música ou Dança Boa','execucao artistica de musica ou danca boa','Serviço',1,0,1,1,1,0,'Off','Médio',
 'Apresentação de um bom músico ou dançarino contratado para uma noite na estalagem ou taverna.');

-- Armour pieces worn with body armour; their AC, check penalty and arcane failure are applied
-- by the armour code for these ids (one +1 even when both are worn).
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ID_FON,X,MUNDANO,MAGICO,ESPACO,TAMANHO,SIMILAR,IDENTIFICAR,DESCRICAO) VALUES
(1796,'Chahar-Aina','chahar-aina','Acessório de Armadura',NULL,NULL,1,1,1,0,'Corpo','Médio','Chahar-Aina','Chahar-Aina',
 'Quatro placas de metal polido presas sobre a armadura, no peito, nas costas e nos flancos. Usadas com '
 || 'uma armadura, dão +1 na CA (também surpreso), aumentam em 1 a penalidade de armadura e em 5% a '
 || 'chance de falha de magia arcana da armadura. Não se acumulam com a Dastana.'),
(1973,'Dastana','dastana','Acessório de Armadura',NULL,NULL,1,1,1,0,'Corpo','Médio','Dastana','Dastana',
 'Braçadeiras de metal que cobrem os antebraços. Usadas com uma armadura, dão +1 na CA (também surpreso), '
 || 'aumentam em 1 a penalidade de armadura e em 5% a chance de falha de magia arcana da armadura. '
 || 'Não se acumulam com o Chahar-Aina.');

-- Blank potion and scroll: the bases that a brewed potion or a written scroll bought in a shop
-- is customised from ("*" marks a customisable item). Both are used up at once.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,CARGAS,CONSUMO,ID_FON,X,MUNDANO,ESPACO,TAMANHO,DESCRICAO) VALUES
(74,'Poção*','pocao*','Poção Mágica',0,0.05,1,1,1,1,0,'Off','Médio',
 'Poção feita sob encomenda: frasco com uma magia de até 3º nível, de alvo em criaturas, que faz efeito '
 || 'em quem a bebe. Beber é uma ação padrão que provoca ataques de oportunidade; o preço é nível da '
 || 'magia × nível do conjurador × 50 PO.'),
(2796,'Pergaminho*','pergaminho*','Pergaminho Mágico',0,0.005,1,1,1,1,0,'Off','Médio',
 'Pergaminho escrito sob encomenda com uma magia, lida uma única vez. Ler é uma ação com o tempo de '
 || 'execução da magia; o preço é nível da magia × nível do conjurador × 25 PO.');

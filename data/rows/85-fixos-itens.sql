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
-- The tower shield is the one that costs -2 on attacks; the locked gauntlet the one that
-- gives +10 against being disarmed.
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
      UNION ALL SELECT 2060, 'Escudo de Corpo'
      UNION ALL SELECT 2484, 'Manopla de Travas') n;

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

-- Wondrous items whose whole effect is applied by the engines for these ids; the rows carry
-- the name, the slot, the rules text and a price set against items of similar power.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ID_FON,X,MUNDANO,ESPACO,TAMANHO,IDENTIFICAR,DESCRICAO) VALUES
(435,'Faixa do Mestre das Artes Marciais','faixa do mestre das artes marciais','Item Mágico Maravilhoso',10000,0.5,1,1,0,'Cintura','Médio',
 'Faixa do Mestre das Artes Marciais',
 'Um monge que a usa conta como 5 níveis acima do seu nível de monge para o dano desarmado e o deslocamento '
 || 'rápido. Não tem efeito para quem não tem níveis de monge.'),
(3062,'Faixa do Discípulo das Artes Marciais','faixa do discipulo das artes marciais','Item Mágico Maravilhoso',6500,0.5,1,1,0,'Cintura','Médio',
 'Faixa do Discípulo das Artes Marciais',
 'Um monge que a usa conta como 4 níveis acima do seu nível de monge para o dano desarmado e o deslocamento '
 || 'rápido. Não tem efeito para quem não tem níveis de monge, nem junto com a Faixa do Mestre das Artes '
 || 'Marciais ou o Cinto do Monge.'),
(1170,'Amuleto da Recuperação','amuleto da recuperacao','Item Mágico Maravilhoso',3000,0,1,1,0,'Pescoço','Médio',
 'Amuleto da Recuperação',
 'Enquanto usado, o portador recupera 1 ponto de vida adicional por nível de personagem a cada dia de descanso.'),
(1611,'Manoplas do Golpe Poderoso','manoplas do golpe poderoso','Item Mágico Maravilhoso',4000,1,1,1,0,'Mãos','Médio',
 'Manoplas do Golpe Poderoso',
 'Ao usar Ataque Poderoso trocando 2 ou mais pontos de bônus de ataque, o portador causa +2 de dano adicional.'),
(3513,'Braçadeiras da Arma Avantajada','bracadeiras da arma avantajada','Item Mágico Maravilhoso',5000,0.5,1,1,0,'Pulsos','Médio',
 'Braçadeiras da Arma Avantajada',
 'Uma arma maior que o portador conta como uma categoria de tamanho menor para a penalidade de arma de '
 || 'tamanho inadequado.'),
(3476,'Amuleto da Forma Selvagem','amuleto da forma selvagem','Item Mágico Maravilhoso',12000,0,1,1,0,'Pescoço','Médio',
 'Amuleto da Forma Selvagem',
 'O nível de druida do portador conta como 5 níveis mais alto (no máximo 20) para as formas que a Forma '
 || 'Selvagem permite assumir.'),
(3477,'Tiara da Forma Selvagem','tiara da forma selvagem','Item Mágico Maravilhoso',9000,0,1,1,0,'Cabeça','Médio',
 'Tiara da Forma Selvagem',
 'O nível de druida do portador conta como 4 níveis mais alto para as formas que a Forma Selvagem permite '
 || 'assumir; soma-se ao Amuleto da Forma Selvagem, mesmo além do 20º nível.'),
(2771,'Símbolo Sagrado da Expulsão Menor','simbolo sagrado da expulsao menor','Item Mágico Maravilhoso',1500,0.5,1,1,0,'Off','Médio',
 'Símbolo Sagrado da Expulsão Menor',
 'Usado ao expulsar ou fascinar mortos-vivos, soma +2 ao dano de expulsão.'),
(1100,'Símbolo Sagrado da Expulsão','simbolo sagrado da expulsao','Item Mágico Maravilhoso',3000,0.5,1,1,0,'Off','Médio',
 'Símbolo Sagrado da Expulsão',
 'Usado ao expulsar ou fascinar mortos-vivos, soma +3 ao dano de expulsão.'),
(1065,'Símbolo Sagrado da Expulsão Maior','simbolo sagrado da expulsao maior','Item Mágico Maravilhoso',5000,0.5,1,1,0,'Off','Médio',
 'Símbolo Sagrado da Expulsão Maior',
 'Usado ao expulsar ou fascinar mortos-vivos, soma +4 ao dano de expulsão.'),
(1731,'Relicário da Expulsão','relicario da expulsao','Item Mágico Maravilhoso',5000,0.5,1,1,0,'Pescoço','Médio',
 'Relicário da Expulsão',
 'Relicário com um fragmento sagrado. Ao expulsar ou fascinar mortos-vivos, soma +4 ao dano de expulsão. '
 || 'Não se acumula com outros itens de expulsão.'),
(2188,'Manto da Luz Sagrada','manto da luz sagrada','Item Mágico Maravilhoso',5000,0.5,1,1,0,'Ombros','Médio',
 'Manto da Luz Sagrada',
 'Ao expulsar ou fascinar mortos-vivos, soma +4 ao dano de expulsão. Não se acumula com outros itens de '
 || 'expulsão.');

-- The unarmed strike as an item that can be customised: while it is in use it takes the place
-- of the plain unarmed attack and brings its own enhancement and abilities.
INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,ID_FON,X,MUNDANO,MAGICO,ESPACO,QUEBRA,DUR,PV,TAMANHO,
                  SIMILAR,BASE,CATEGORIA,TIPO,CLASSE,QTDD,DANO,DECISIVO,MARGEM,IDENTIFICAR,DESCRICAO)
SELECT 3517,'Ataque Desarmado*','ataque desarmado*','Arma',0,0,1,1,1,0,'Off',QUEBRA,DUR,PV,TAMANHO,
       SIMILAR,BASE,CATEGORIA,TIPO,CLASSE,QTDD,DANO,DECISIVO,MARGEM,'Ataque Desarmado*',
       'Ataque desarmado personalizável. Enquanto estiver em uso, substitui o Ataque Desarmado comum e leva '
       || 'consigo o bônus de melhoria, as habilidades especiais e o material escolhidos; o dano continua o '
       || 'do ataque desarmado (o do monge, para quem tem níveis de monge).'
  FROM item WHERE ID = 727;

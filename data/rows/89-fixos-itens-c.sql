-- Blank bases for the other kinds the pricing form prices ("*" marks a customisable item):
-- a wand, a ring, a wondrous item, a staff, a rod, a spellbook and a paid casting, beside the
-- potion, the scroll and the combat rod. Each opens its own tab from the items page. The ids
-- must still be free, or the build stops (the CHECK below) rather than overwrite a row.

CREATE TEMP TABLE guarda_item_custom (OCUPADOS INTEGER CHECK (OCUPADOS = 0));
INSERT INTO guarda_item_custom SELECT count(*) FROM item WHERE ID BETWEEN 3901 AND 3907;
DROP TABLE guarda_item_custom;

INSERT INTO item (ID,ITEM,BUSCA,CLASSIFICACAO,VALOR,PESO,CARGAS,CONSUMO,ID_FON,X,MUNDANO,ESPACO,TAMANHO,DESCRICAO) VALUES
(3901,'Varinha*','varinha*','Varinha',0,0.05,50,1,1,1,0,'Off','Médio',
 'Varinha feita sob encomenda com uma magia de até 4º nível e 50 cargas; o preço é nível da magia × '
 || 'nível do conjurador × 750 PO.'),
(3902,'Anel*','anel*','Anel Mágico',0,0,NULL,NULL,1,1,0,'Dedo','Médio',
 'Anel mágico feito sob encomenda: bônus, habilidades e magias escolhidos no cálculo de preço.'),
(3903,'Item Maravilhoso*','item maravilhoso*','Mágico',0,0,NULL,NULL,1,1,0,'Cintura','Médio',
 'Item maravilhoso feito sob encomenda para um espaço do corpo (ou sem espaço): bônus, habilidades e '
 || 'magias escolhidos no cálculo de preço.'),
(3904,'Cajado*','cajado*','Cajado Mágico',0,2.5,50,1,1,1,0,'Off','Médio',
 'Cajado feito sob encomenda com as magias escolhidas e 50 cargas.'),
(3905,'Bastão*','bastao*','Bastão Mágico',0,2.5,NULL,NULL,1,1,0,'Off','Médio',
 'Bastão mágico feito sob encomenda, com o valor e a magia escolhidos no cálculo de preço.'),
(3906,'Grimório*','grimorio*','Ferramenta',0,1.5,NULL,NULL,1,1,0,'Off','Médio',
 'Grimório feito sob encomenda: capa, páginas, habilidades e armadilhas escolhidas no cálculo de preço.'),
(3907,'Conjuração de Magia*','conjuracao de magia*','Serviço',0,0,NULL,NULL,1,1,0,'Off','Médio',
 'Conjuração paga de uma magia; o preço é nível da magia × nível do conjurador × 10 PO, mais os '
 || 'componentes.');

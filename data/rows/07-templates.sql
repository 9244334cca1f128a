-- Creature templates
-- Written by tools/importer/import.py; edit the importer, not this file.
BEGIN;
INSERT INTO modelo (ID,BUSCA,TIPO_APLICA,ID_FON,TP,MODELO,TIPO,SUBTIPO,AJUSTENIVEL,TENDENCIA2,ND,DV,CON_MOD,CARISMA,CAR_MOD,CA_MATURAL,DESL_VOO,TIPO_VOO,FORCA,FOR_MOD,DESTREZA,DES_MOD,CONSTITUICAO,INTELIGENCIA,INT_MOD,SABEDORIA,SAB_MOD,RD,RD_TIPO,TENDENCIAF,TENDENCIA1) VALUES
(1,'abissal',',1,2,3,5,8,9,10,11,12,15,13,',1,1,'Abissal','<Variável>','Extraplanar',2,'Mau',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(2,'celestial',',1,2,3,5,8,9,10,11,12,15,',1,1,'Celestial','<Variável>','Extraplanar',2,'Bom',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(4,'fantasma',',1,2,3,5,9,10,11,15,',1,1,'Fantasma','Morto-Vivo','Incorpóreo, Aumentado',5,NULL,2,'d12','N',4,'S',NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL),
(5,'meio-dragao',',1,2,3,8,9,10,11,12,15,',1,1,'Meio-Dragão','Dragão','Aumentado',3,NULL,2,NULL,'S',2,'S',4,NULL,NULL,8,'S',NULL,NULL,2,2,'S',NULL,NULL,NULL,NULL,NULL,NULL),
(6,'lich',',10,',1,1,'Lich','Morto-Vivo','Aumentado',4,'Mau',2,'d12','N',2,'S',5,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,'S',2,'S',15,'/concussão e mágica',NULL,NULL),
(7,'vampiro',',10,11,',1,1,'Vampiro','Morto-Vivo','Aumentado',8,'Mau',2,'d12','N',4,'S',6,NULL,NULL,6,'S',4,'S',NULL,2,'S',2,'S',10,'/prata e mágica',NULL,NULL),
(8,'esqueleto',',1,2,3,5,8,9,10,11,12,15,',1,1,'Esqueleto','Morto-Vivo',NULL,NULL,'Mau',NULL,'d12','N',1,'A',NULL,NULL,NULL,NULL,NULL,2,'S',NULL,NULL,'N',10,'A',5,'/concussão','Sempre','Neutro'),
(9,'zumbi',',1,2,3,5,8,9,10,11,12,15,',1,1,'Zumbi','Morto-Vivo',NULL,NULL,'Mau',NULL,'d12','N',1,'A',NULL,NULL,NULL,2,'S',-2,'S',NULL,NULL,'N',10,'A',5,'/cortante','Sempre','Neutro'),
(27,'meio-abissal',',1,2,3,5,8,9,10,11,12,15,',1,1,'Meio-Abissal','Extra-Planar','Nativo, Aumentado',4,'Mau',NULL,NULL,'S',2,'S',1,'MOV','Média',4,'S',4,'S',2,4,'S',NULL,NULL,NULL,NULL,NULL,NULL),
(28,'meio-celestial',',1,2,3,5,8,9,10,11,12,15,',1,1,'Meio-Celestial','Extra-Planar','Nativo, Aumentado',4,'Bom',NULL,NULL,'S',4,'S',1,'MOV*2','Boa',4,'S',2,'S',4,2,'S',4,'S',NULL,NULL,NULL,NULL),
(64,'licantropo (urso)',',9,10,',1,1,'Licantropo (Urso)',NULL,'Metamorfo',3,NULL,2,NULL,NULL,NULL,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,'S',10,'/prata',NULL,NULL),
(65,'licantropo (javali)',',9,10,',1,1,'Licantropo (Javali)',NULL,'Metamorfo',3,NULL,2,NULL,NULL,NULL,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,'S',10,'/prata',NULL,NULL),
(66,'licantropo (rato)',',9,10,',1,1,'Licantropo (Rato)',NULL,'Metamorfo',2,NULL,2,NULL,NULL,NULL,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,'S',10,'/prata',NULL,NULL),
(67,'licantropo (tigre)',',9,10,',1,1,'Licantropo (Tigre)',NULL,'Metamorfo',3,NULL,2,NULL,NULL,NULL,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,'S',10,'/prata',NULL,NULL),
(68,'licantropo (lobo)',',9,10,',1,1,'Licantropo (Lobo)',NULL,'Metamorfo',2,NULL,2,NULL,NULL,NULL,NULL,2,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,2,'S',10,'/prata',NULL,NULL);
INSERT INTO modelo_dv (ID,ID_MOD,DV_I,DV_F,ND,RD,RD_TIPO) VALUES
(1,1,1,3,0,NULL,NULL),
(2,1,4,7,1,5,'/mágica'),
(3,1,8,11,2,5,'/mágica'),
(4,1,12,999,2,10,'/mágica'),
(5,2,1,3,0,NULL,NULL),
(6,2,4,7,1,5,'/mágica'),
(7,2,8,11,2,5,'/mágica'),
(8,2,12,999,2,10,'/mágica'),
(9,27,1,4,1,5,'/mágica'),
(10,27,5,10,2,5,'/mágica'),
(11,27,11,11,3,5,'/mágica'),
(12,27,12,999,3,10,'/mágica'),
(13,28,1,5,1,5,'/mágica'),
(14,28,6,10,2,5,'/mágica'),
(15,28,11,11,3,5,'/mágica'),
(16,28,12,999,3,10,'/mágica');
INSERT INTO modelo_tm (ID,ID_MOD,TAMANHO,CA_MATURAL) VALUES
(1,8,'Miúdo',0),
(2,8,'Pequeno',1),
(3,8,'Médio',2),
(4,8,'Grande',2),
(5,8,'Enorme',3),
(6,8,'Imenso',6),
(7,8,'Colossal',10),
(8,9,'Miúdo',0),
(9,9,'Pequeno',1),
(10,9,'Médio',2),
(11,9,'Grande',3),
(12,9,'Enorme',4),
(13,9,'Imenso',7),
(14,9,'Colossal',11);
COMMIT;

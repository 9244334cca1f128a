-- Starting kits of the base classes: mundane weapons, armour and gear by catalogue id
-- ("<ITM>", a quantity in brackets) and the spare money rolled with them ("<POK>"), priced
-- within the average starting gold of the class.
-- Written by tools/regras/efeitos.py; change the script and run it again.

CREATE TEMP TABLE kit_classe (ID INTEGER PRIMARY KEY, NOME TEXT NOT NULL, KIT TEXT NOT NULL);

INSERT INTO kit_classe (ID, NOME, KIT) VALUES
(1,'Bárbaro','<POK>10|40</POK><ITM>84,57[4],117,239,137,140,158,201,186[4],199[3],184</ITM>'),
(2,'Bardo','<POK>5|20</POK><ITM>75,55,54,117,224,137,140,158,201,186[4],199[3],184</ITM>'),
(3,'Clérigo','<POK>2|10</POK><ITM>47,121,131,55,54,220,137,140,158,201,186[4],199[3],184</ITM>'),
(4,'Druida','<POK>5|20</POK><ITM>45,58,129,117,137,140,158,201,186[4],199[3],184</ITM>'),
(5,'Feiticeiro','<POK>5|20</POK><ITM>49,55,54,227,137,140,158,201,186[4],199[3],184</ITM>'),
(6,'Guerreiro','<POK>5|20</POK><ITM>72,121,132,95,94,137,140,158,201,186[4],199[3],184</ITM>'),
(7,'Ladino','<POK>10|30</POK><ITM>69,95,94,117,41,229,137,140,158,201,186[4],199[3],184</ITM>'),
(8,'Mago','<POK>2|8</POK><ITM>51,55,54,41,228,227,137,140,158,201,186[4],199[3],184</ITM>'),
(9,'Monge','<POK>1|2</POK><ITM>58,115,240,137,201,186[2]</ITM>'),
(10,'Paladino','<POK>10|40</POK><ITM>72,121,132,52,220,137,140,158,201,186[4],199[3],184</ITM>'),
(11,'Ranger','<POK>5|25</POK><ITM>72,69,93,94,117,137,140,158,201,186[4],199[3],184</ITM>'),
(16,'Mercenário','<POK>2|10</POK><ITM>48,117,129,55,54,137,140,158,201,186[4],199[3],184</ITM>'),
(17,'Espadachim','<POK>20|60</POK><ITM>75,41,117,237,137,140,158,201,186[4],199[3],184</ITM>'),
(21,'Mago de Guerra','<POK>10|30</POK><ITM>55,54,44,117,227,137,140,158,201,186[4],199[3],184</ITM>'),
(22,'Ninja','<POK>10|50</POK><ITM>69,115,229,239,137,140,158,201,186[4],199[3],184</ITM>'),
(24,'Paladino da Liberdade','<POK>10|40</POK><ITM>72,121,132,52,220,137,140,158,201,186[4],199[3],184</ITM>'),
(27,'Caçador Selvagem','<POK>10|40</POK><ITM>95,94,52,117,137,140,158,201,186[4],199[3],184</ITM>'),
(30,'Alma Favorecida','<POK>2|10</POK><ITM>47,121,131,55,54,137,140,158,201,186[4],199[3],184</ITM>'),
(31,'Curandeiro','<POK>5|25</POK><ITM>65,117,218,220,137,140,158,201,186[4],199[3],184</ITM>'),
(51,'Psion','<POK>5|20</POK><ITM>55,54,41,244,137,140,158,201,186[4],199[3],184</ITM>'),
(52,'Guerreiro Psíquico','<POK>2|8</POK><ITM>72,121,131,55,54,137,140,158,201,186[4],199[3],184</ITM>'),
(53,'Lâmina da Alma','<POK>2|10</POK><ITM>119,129,137,140,158,201,186[4],199[3],184</ITM>'),
(54,'Desvairado','<POK>10|40</POK><ITM>49,55,54,117,137,140,158,201,186[4],199[3],184</ITM>'),
(143,'Lutador de Arena','<POK>10|30</POK><ITM>70,131,118,114,137,140,158,201,186[4],199[3],184</ITM>'),
(409,'Xamã Espiritual','<POK>20|70</POK><ITM>52,129,120,137,140,158,201,186[4],199[3],184</ITM>'),
(424,'Paladino da Tirania','<POK>10|40</POK><ITM>72,121,132,52,220,137,140,158,201,186[4],199[3],184</ITM>'),
(426,'Cruzado','<POK>5|20</POK><ITM>47,121,132,55,54,137,140,158,201,186[4],199[3],184</ITM>'),
(427,'Lâmina de Guerra','<POK>5|20</POK><ITM>72,119,57[3],137,140,158,201,186[4],199[3],184</ITM>'),
(428,'Sábio da Espada','<POK>10|30</POK><ITM>76,117,95,94,137,140,158,201,186[4],199[3],184</ITM>'),
(485,'Pugilista','<POK>10|50</POK><ITM>40,117,137,140,158,201,186[4],199[3],184</ITM>');

-- Every row must still be where it was when this file was written.
CREATE TEMP TABLE guarda_kit_classe (FALTAM INTEGER CHECK (FALTAM = 0));
INSERT INTO guarda_kit_classe SELECT count(*) FROM kit_classe e
 WHERE NOT EXISTS (SELECT 1 FROM classe WHERE classe.ID = e.ID AND classe.CLASSE = e.NOME);
DROP TABLE guarda_kit_classe;

UPDATE classe SET INICIAL = coalesce(INICIAL, '') || (SELECT KIT FROM kit_classe k WHERE k.ID = classe.ID)
 WHERE ID IN (SELECT ID FROM kit_classe);

DROP TABLE kit_classe;

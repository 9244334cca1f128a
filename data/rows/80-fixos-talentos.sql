-- Feats and class features the program names by id that the open rules do not carry.
-- They belong to source 3, the rules this program adds to the open ones.
-- Their effects live in the engines (keyed by these ids); the rows give the name, the kind,
-- the prerequisites and the rules text, plus the parameter list (<LST>) where the feat is
-- taken for something.

INSERT INTO fonte (ID,LIVRO,ID_CEN,BASICO) VALUES (3,'Regras Adicionais (Tavro)',1,0);

INSERT INTO talento (ID,TALENTO,BUSCA,TIPO,TP,PRE_REQUISITOS,BENEFICIOS,DESCRICAO,RESUMO,ID_FON,PAGINA,ADD_GUER,ADD_MAGO,ADD_MONGE) VALUES
(6,'Velocidade do Guepardo','velocidade do guepardo','Selvagem','SEL','<TAL>1|',NULL,'Gaste um uso diário para que o seu deslocamento terrestre básico passe a 15 m por 1 hora, mantendo a sua forma. Pré-requisito: Forma Selvagem. Cada uso consome um uso diário do talento; não abre a lista de formas.','Gasta um uso diário para ter deslocamento terrestre de 15 m por 1 hora.',3,NULL,0,0,0),
(8,'Sentidos Selvagens','sentidos selvagens','Selvagem','SEL','<TAL>1|',NULL,'Gaste um uso diário para ganhar visão na penumbra e a habilidade faro por 1 hora, mantendo a sua forma. Pré-requisito: Forma Selvagem. Cada uso consome um uso diário do talento; não abre a lista de formas.','Gasta um uso diário para ter visão na penumbra e faro por 1 hora.',3,NULL,0,0,0),
(11,'Ataque Súbito','ataque subito','Classe','CLA',NULL,NULL,'Sempre que o oponente perde o bônus de Destreza na CA, o ataque causa +1d6 de dano extra (não se aplica a criaturas imunes a sucessos decisivos). Ao ser ativado, o ataque passa a ser do tipo Surpresa (o alvo é tratado como desprevenido).','+1d6 de dano contra oponente que perdeu a Destreza na CA.',3,NULL,0,0,0),
(17,'Investida em Dupla','investida em dupla','Geral','GER','<PRC>8[4]|<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Combate Montado') || '|',NULL,'Você e sua montaria treinaram juntos para atacar em conjunto. Quando você faz uma investida montado, a montaria também realiza a investida.','A montaria acompanha a sua investida.',3,NULL,0,0,0),
(18,'Golpe Ardente','golpe ardente','Classe','CLA',NULL,NULL,'Enquanto este poder e Chamas Interiores estiverem ativos, seus ataques causam +1d6 de dano de fogo.','Com Chamas Interiores ativo, +1d6 de dano de fogo.',3,NULL,0,0,0),
(51,'Dedos Hábeis','dedos habeis','Geral','GER','<DES>13|',NULL,'Você usa o modificador de Destreza em vez do de Inteligência nos testes de Operar Mecanismo e Procurar, quando for maior.','Usa Destreza em Operar Mecanismo e Procurar.',3,NULL,0,0,0),
(56,'Arquearia Zen','arquearia zen','Geral','GER','<SAB>13|',NULL,'Você usa o modificador de Sabedoria em vez do de Destreza nas jogadas de ataque à distância, quando for maior.','Usa Sabedoria nos ataques à distância.',3,NULL,0,0,0),
(60,'Arremesso Brutal','arremesso brutal','Geral','GER','<BBA>1|',NULL,'Você usa o modificador de Força em vez do de Destreza nas jogadas de ataque com armas de arremesso, quando for maior.','Usa Força nos ataques com armas de arremesso.',3,NULL,0,0,0),
(79,'Ataque Poderoso Supremo','ataque poderoso supremo','Classe','CLA','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Ataque Poderoso') || '|',NULL,'Ao usar Ataque Poderoso com uma mão, o dano extra é o dobro da penalidade; com as duas mãos, o triplo. Ao ser ativado, informe quantos pontos do bônus de ataque serão trocados por dano.','Dobra o dano extra do Ataque Poderoso.',3,NULL,0,0,0),
(106,'Punho Sagrado','punho sagrado','Classe','CLA',NULL,NULL,'Seus níveis de paladino se somam aos de monge para determinar o dano do ataque desarmado.','Níveis de paladino contam como nível de monge no ataque desarmado.',3,NULL,0,0,0),
(110,'Investida Desarmada','investida desarmada','Geral','GER','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Ataque Desarmado Aprimorado') || '|',NULL,'Quando faz uma investida com ataque desarmado, o dano do ataque é multiplicado por pelo menos 2.','Dano desarmado dobrado na investida.',3,NULL,0,0,0),
(111,'Fúria Implacável','furia implacavel','Classe','CLA',NULL,NULL,'Enquanto este poder estiver ativo, o multiplicador do dano extra do Ataque Poderoso aumenta em 1 (uma mão) ou em 2 (duas mãos).','Enquanto ativo, aumenta o multiplicador do Ataque Poderoso.',3,NULL,0,0,0),
(129,'Saber Profundo','saber profundo','Geral','GER','<INT>13|',NULL,'Você recebe +4 de bônus nos testes de conhecimento de bardo, tradição e habilidades semelhantes.','+4 nos testes de conhecimento de bardo ou tradição.',3,NULL,0,0,0),
(131,'Conjurador Blindado','conjurador blindado','Geral','GER','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Usar Escudo') || '|',NULL,'Se já conjura sem chance de falha arcana em armadura leve, passa a conjurar também em armadura média; qualquer outra permissão de armadura passa a cobrir a armadura leve.','Conjura magias arcanas com armadura mais pesada.',3,NULL,0,0,0),
(132,'Conjurador Praticante','conjurador praticante','Geral','GER','<PRC>33[4]|','<LST>CLASSES|','Escolha uma classe conjuradora. O seu nível de conjurador nessa classe aumenta em 4, sem exceder os seus Dados de Vida. Pode ser escolhido várias vezes, cada vez para uma classe.','+4 no nível de conjurador de uma classe, até os Dados de Vida.',3,NULL,0,0,0),
(139,'Montaria de Guerra Treinada','montaria de guerra treinada','Geral','GER','<PRC>8[6]|<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Combate Montado') || '|',NULL,'Sua montaria foi adestrada para a guerra e ataca ao seu comando durante a carga. Quando você faz uma investida montado, a montaria também realiza a investida.','A montaria acompanha a sua investida.',3,NULL,0,0,0),
(145,'Cura Aumentada','cura aumentada','Geral','GER','<PRC>23[4]|',NULL,'Suas magias de cura restauram 2 pontos de vida adicionais por nível (círculo) da magia.','Magias de cura curam +2 PV por nível da magia.',3,NULL,0,0,0),
(156,'Mestre do Escudo','mestre do escudo','Guerreiro','GUE','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Usar Escudo') || '|<BBA>6|',NULL,'Você domina o combate com escudo: atacar com ele não remove o seu bônus na CA.','Ataca com o escudo sem perder a defesa.',3,NULL,1,0,0),
(167,'Elevar Expulsão','elevar expulsao','Divino','DIV','<TAL>19|',NULL,'Ao expulsar ou fascinar mortos-vivos, você pode reduzir o dano de expulsão e somar ao teste de expulsão (d20) o valor retirado do dado de dano.','Troca dano de expulsão por bônus no teste.',3,NULL,0,0,0),
(168,'Magia Sobrecarregada','magia sobrecarregada','Metamágico','MET',NULL,NULL,'A magia é conjurada como se fosse de um círculo acima (CD e efeitos), até o 9º círculo; ocupa um espaço 1 círculo acima. Talento metamágico.','A magia conta um círculo acima.',3,NULL,0,1,0),
(169,'Empunhadura de Macaco','empunhadura de macaco','Guerreiro','GUE','<BBA>1|',NULL,'Você pode usar armas feitas para criaturas uma categoria de tamanho maior como se fossem do seu tamanho, com apenas -2 no ataque.','Usa armas de uma categoria de tamanho maior com menos penalidade.',3,NULL,1,0,0),
(192,'Vínculo Guardião','vinculo guardiao','Geral','GER','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Familiar Aprimorado') || '|',NULL,'Junto com Familiar Aprimorado, permite escolher um Familiar Guardião.','Com Familiar Aprimorado, permite o Familiar Guardião.',3,NULL,0,0,0),
(208,'Conjuração Penetrante','conjuracao penetrante','Metamágico','MET',NULL,NULL,'+1 no teste para vencer a Resistência à Magia. Talento metamágico: some ao teste de conjurador para vencer a Resistência à Magia.','+1 para vencer a RM.',3,NULL,0,1,0),
(213,'Forma Selvagem Ampliada','forma selvagem ampliada','Selvagem','SEL','<TAL>1|',NULL,'A sua forma selvagem pode assumir animais do seu tamanho ou de uma categoria maior.','Forma selvagem do seu tamanho ou um maior.',3,NULL,0,0,0),
(254,'Investida Pisoteadora','investida pisoteadora','Guerreiro','GUE','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Combate Montado') || ',' || (SELECT ID FROM talento WHERE TALENTO = 'Investida Montada') || '|',NULL,'Depois de uma investida montada bem-sucedida, a montaria pode fazer um ataque de casco contra o mesmo alvo. Ao ser ativado montado, a montaria também realiza a investida.','A montaria pisoteia o alvo na investida.',3,NULL,1,0,0),
(255,'Investida Selvagem','investida selvagem','Guerreiro','GUE','<FOR>13|<BBA>4|',NULL,'Quando faz uma investida, o dano do ataque é multiplicado por 2.','Dano dobrado na investida.',3,NULL,1,0,0),
(256,'Carga de Cavalaria','carga de cavalaria','Guerreiro','GUE','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Combate Montado') || '|<BBA>4|',NULL,'Quando você e aliados montados fazem investida contra o mesmo alvo, cada um recebe +1 de ataque. Ao ser ativado montado, a montaria também realiza a investida.','Investida montada em grupo.',3,NULL,1,0,0),
(258,'Invocação Reforçada','invocacao reforcada','Geral','GER','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Aumentar Invocação') || '|',NULL,'Criaturas invocadas por você têm +1 Dado de Vida racial e +1 nas jogadas de ataque e dano.','Criaturas invocadas: +1 DV e +1 ataque e dano.',3,NULL,0,0,0),
(273,'Magia Perfurante','magia perfurante','Metamágico','MET',NULL,NULL,'+2 no teste para vencer a Resistência à Magia. Talento metamágico: some ao teste de conjurador para vencer a Resistência à Magia.','+2 para vencer a RM.',3,NULL,0,1,0),
(280,'Magia Perfurante Maior','magia perfurante maior','Metamágico','MET','<TAL>273|',NULL,'+4 no teste para vencer a Resistência à Magia. Talento metamágico: some ao teste de conjurador para vencer a Resistência à Magia.','+4 para vencer a RM.',3,NULL,0,1,0),
(293,'Memória Arcana','memoria arcana','Geral','GER','<INT>15|',NULL,'O número de magias conhecidas por círculo é dobrado; um mago aprende mais magias por nível.','Dobra as magias conhecidas.',3,NULL,0,0,0),
(299,'Maximizar Cura','maximizar cura','Metamágico','MET',NULL,NULL,'Os dados de cura da magia são maximizados. Talento metamágico: todos os dados variáveis da magia assumem o valor máximo.','Dados da magia no máximo.',3,NULL,0,1,0),
(303,'Especialização Metamágica','especializacao metamagica','Geral','GER',NULL,'<LST>TALENTOS|','Escolha um talento metamágico que você possui. Uma vez por dia, aplique-o sem aumentar o círculo da magia.','Escolha um talento metamágico que você possui.',3,NULL,0,0,0),
(352,'Reflexos Mentais','reflexos mentais','Geral','GER','<INT>13|',NULL,'Você usa o modificador de Inteligência em vez do de Destreza nos testes de resistência de Reflexos, quando for maior.','Usa Inteligência nos testes de Reflexos.',3,NULL,0,0,0),
(364,'Golpe Frenético','golpe frenetico','Classe','CLA',NULL,NULL,'Enquanto este poder estiver ativo, o multiplicador do dano extra do Ataque Poderoso aumenta em 1 (uma mão) ou em 2 (duas mãos).','Enquanto ativo, aumenta o multiplicador do Ataque Poderoso.',3,NULL,0,0,0),
(442,'Magia Duradoura','magia duradoura','Metamágico','MET',NULL,NULL,'A magia dura mais que o normal. A duração pode ultrapassar o limite máximo normal da magia (até o dobro). Talento metamágico.','Duração acima do limite normal.',3,NULL,0,1,0),
(443,'Magia Rompedora','magia rompedora','Metamágico','MET',NULL,NULL,'+2 no teste para vencer a Resistência à Magia. Talento metamágico: some ao teste de conjurador para vencer a Resistência à Magia.','+2 para vencer a RM.',3,NULL,0,1,0),
(444,'Garras Afiadas','garras afiadas','Geral','GER',NULL,NULL,'Seu ataque de Garras causa 1d6 de dano em vez de 1d4.','Garras causam 1d6.',3,NULL,0,0,0),
(451,'Magia Ascendente','magia ascendente','Metamágico','MET',NULL,NULL,'A magia é tratada como de um círculo acima para todos os efeitos dependentes do círculo, até o 9º. Talento metamágico.','A magia conta um círculo acima.',3,NULL,0,1,0),
(452,'Magia Contínua','magia continua','Metamágico','MET',NULL,NULL,'A magia dura mais que o normal. A duração pode ultrapassar o limite máximo normal da magia (até o dobro). Talento metamágico.','Duração acima do limite normal.',3,NULL,0,1,0),
(456,'Maximizar Energia','maximizar energia','Metamágico','MET',NULL,NULL,'Os dados de magias de energia são maximizados. Talento metamágico: todos os dados variáveis da magia assumem o valor máximo.','Dados da magia no máximo.',3,NULL,0,1,0),
(462,'Potencializar Energia','potencializar energia','Metamágico','MET',NULL,NULL,'Aumenta em metade o efeito de magias de energia. Talento metamágico: o total variável da magia é multiplicado por 1,5 (Maximizada).','Total x1,5.',3,NULL,0,1,0),
(494,'Devoto do Domínio','devoto do dominio','Divino','DIV','<TAL>19|','<LST>DOMINIOS|','Escolha um domínio. Ao aplicar este talento a uma magia, recebe +1 no teste para vencer a Resistência à Magia.','Escolha um domínio; +1 para vencer a RM.',3,NULL,0,0,0),
(504,'Fé Inabalável','fe inabalavel','Geral','GER',NULL,NULL,'Permite gastar pontos de fé como pontos de ação.','Permite usar pontos de fé.',3,NULL,0,0,0),
(518,'Chamas Interiores','chamas interiores','Classe','CLA',NULL,NULL,'Enquanto este poder e Golpe Ardente estiverem ativos, seus ataques causam +1d6 de dano de fogo.','Com Golpe Ardente ativo, +1d6 de dano de fogo.',3,NULL,0,0,0),
(523,'Potencializar Magia Sagrada','potencializar magia sagrada','Metamágico','MET',NULL,NULL,'Aumenta em metade o efeito de magias divinas. Talento metamágico: o total variável da magia é multiplicado por 1,5 (Maximizada).','Total x1,5.',3,NULL,0,1,0),
(537,'Golpe Aproveitador','golpe aproveitador','Geral','GER','<DES>13|<BBA>3|',NULL,'Uma vez por rodada, ao atacar um oponente que ainda não agiu no combate, você o trata como desprevenido. Ao ser ativado, o ataque passa a ser do tipo Surpresa (o alvo é tratado como desprevenido).','Ataque surpresa contra oponente distraído.',3,NULL,0,0,0),
(540,'Emboscada','emboscada','Geral','GER','<PRC>29[4]|',NULL,'Quando ataca de um esconderijo antes de ser notado, o ataque é tratado como ataque surpresa. Ao ser ativado, o ataque passa a ser do tipo Surpresa (o alvo é tratado como desprevenido).','Ataques surpresa a partir de esconderijo.',3,NULL,0,0,0),
(584,'Forma Selvagem Bestial','forma selvagem bestial','Selvagem','SEL','<TAL>1|',NULL,'A sua forma selvagem pode assumir a forma de Bestas Mágicas.','Forma selvagem em Bestas Mágicas.',3,NULL,0,0,0),
(585,'Forma Selvagem Bestial Maior','forma selvagem bestial maior','Selvagem','SEL','<TAL>584|',NULL,'A sua forma selvagem pode assumir a forma de Bestas Mágicas maiores.','Forma selvagem em Bestas Mágicas.',3,NULL,0,0,0),
(597,'Visão do Falcão','visao do falcao','Selvagem','SEL','<TAL>1|',NULL,'Gaste um uso diário para receber +5 de bônus em Observar e reduzir à metade as penalidades de distância dos ataques à distância por 1 hora, mantendo a sua forma. Pré-requisito: Forma Selvagem. Cada uso consome um uso diário do talento; não abre a lista de formas.','Gasta um uso diário para +5 em Observar e reduzir à metade as penalidades de distância.',3,NULL,0,0,0),
(635,'Golpe Crítico Elemental','golpe critico elemental','Classe','CLA',NULL,'<LST>ELEMENTOS|','Escolha um tipo de rolagem; em sucessos decisivos desse tipo você rola dados de d6 extras.','Dados de d6 extras no crítico com o tipo escolhido.',3,NULL,0,0,0),
(646,'Reflexos Sobre-Humanos','reflexos sobre-humanos','Classe','CLA',NULL,NULL,'Nos testes de resistência de Fortitude e de Vontade você usa o seu bônus de Reflexos.','Usa o valor de Reflexos nos testes de Fortitude e Vontade.',3,NULL,0,0,0),
(647,'Surto Fervoroso','surto fervoroso','Divino','DIV','<TAL>19|',NULL,'Gaste um uso de expulsar mortos-vivos. Uma vez por dia, quando falhar num teste de d20, você pode rolar de novo.','Repete um d20 fracassado.',3,NULL,0,0,0),
(650,'Penetração Divina','penetracao divina','Geral','GER',NULL,NULL,'+4 no nível de conjurador para vencer a Resistência à Magia. Soma ao nível de conjurador para vencer a Resistência à Magia.','+4 no nível de conjurador contra RM.',3,NULL,0,0,0),
(661,'Ataque Poderoso Aprimorado','ataque poderoso aprimorado','Guerreiro','GUE','<FOR>15|<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Ataque Poderoso') || '|<BBA>6|',NULL,'O multiplicador do dano extra do Ataque Poderoso aumenta em 1 com uma mão e em 2 com as duas mãos. Ao ser ativado, informe quantos pontos do bônus de ataque serão trocados por dano.','Aumenta o multiplicador do Ataque Poderoso.',3,NULL,1,0,0),
(691,'Intuição Erudita','intuicao erudita','Geral','GER','<INT>13|',NULL,'Você usa o modificador de Inteligência em vez do de Sabedoria nos testes de Cura, Observar, Sentir Motivação e Sobrevivência, quando for maior.','Usa Inteligência em Cura, Observar, Sentir Motivação e Sobrevivência.',3,NULL,0,0,0),
(702,'Conhecimento Arcano Adicional','conhecimento arcano adicional','Geral','GER','<NCJ>1|','<LST>CLASSES|','Escolha uma classe arcana; você aprende uma magia adicional da lista dessa classe.','Escolha uma classe arcana.',3,NULL,0,0,0),
(715,'Magia Adicional','magia adicional','Geral','GER','<NCJ>1|','<LST>CLASSES|','Escolha uma classe conjuradora: o cálculo de magias adicionais dessa classe aumenta em 1 e as CDs de suas magias recebem +1.','+1 nas magias adicionais e na CD da classe escolhida.',3,NULL,0,0,0),
(727,'Familiar Dracônico','familiar draconico','Geral','GER','<NCJ>7|',NULL,'Permite escolher um familiar da lista Familiar Dragão.','Permite ter um pseudodragão como familiar.',3,NULL,0,0,0),
(751,'Magia Imediata','magia imediata','Metamágico','MET',NULL,NULL,'Magias com tempo de execução maior que 1 ação padrão passam a ser conjuradas com 1 ação padrão. Talento metamágico.','Tempo de execução de 1 ação padrão.',3,NULL,0,1,0),
(756,'Arremessar Machado','arremessar machado','Guerreiro','GUE','<FOR>13|<BBA>2|',NULL,'Você pode arremessar qualquer arma e usa o maior entre os modificadores de Força e de Destreza na jogada de ataque.','Usa Força ou Destreza, a maior, nos ataques arremessados.',3,NULL,1,0,0),
(774,'Toque Penetrante','toque penetrante','Metamágico','MET',NULL,NULL,'+1 no teste para vencer a Resistência à Magia com magias de toque. Talento metamágico: some ao teste de conjurador para vencer a Resistência à Magia.','+1 para vencer a RM.',3,NULL,0,1,0),
(807,'Potencializar Magia Rápida','potencializar magia rapida','Metamágico','MET',NULL,NULL,'Aumenta em metade o efeito da magia sem aumento de tempo de execução. Talento metamágico: o total variável da magia é multiplicado por 1,5 (Maximizada).','Total x1,5.',3,NULL,0,1,0),
(847,'Evocador Adepto','evocador adepto','Geral','GER','<NCJ>1|','<LST>MAGIAS|','Escolha uma magia de Evocação da lista de feiticeiro/mago de círculo que você possa conjurar; ela recebe +1 na CD.','Escolha uma magia de Evocação da lista de feiticeiro/mago.',3,NULL,0,0,0),
(856,'Ambidestria Perfeita','ambidestria perfeita','Guerreiro','GUE','<DES>17|<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Combater com Duas Armas') || '|',NULL,'Você não sofre penalidade nos ataques com a mão inábil.','Sem penalidade na mão inábil.',3,NULL,1,0,0),
(1044,'Domínio Sagrado','dominio sagrado','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(1049,'Domínio do Campeão','dominio do campeao','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(1097,'Domínio Menor','dominio menor','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(1113,'Sorte dos Mártires','sorte dos martires','Divino','DIV',NULL,NULL,'A fé nos mártires o protege. Uma vez por dia, quando falhar num teste de d20, você pode rolar de novo.','Repete um d20 fracassado.',3,NULL,0,0,0),
(1174,'Ataque Furtivo Surpresa','ataque furtivo surpresa','Geral','GER','<BBA>4|',NULL,'Escolhe atacar um alvo desprevenido com precisão redobrada. Ao ser ativado, o ataque passa a ser do tipo Surpresa (o alvo é tratado como desprevenido).','Ataque surpresa contra alvo desprevenido.',3,NULL,0,0,0),
(1201,'Familiar Pseudonatural','familiar pseudonatural','Geral','GER','<NCJ>5|',NULL,'O seu familiar pode receber o modelo Pseudonatural.','O familiar pode ter o modelo Pseudonatural.',3,NULL,0,0,0),
(1204,'Montaria Dracônica','montaria draconica','Geral','GER','<PRC>8[8]|',NULL,'Permite escolher uma montaria da lista Montaria Dracônica.','Permite uma montaria dracônica.',3,NULL,0,0,0),
(1211,'Corpo Amorfo','corpo amorfo','Classe','CLA',NULL,NULL,'Você é imune a sucessos decisivos e ataques furtivos.','Imune a sucessos decisivos.',3,NULL,0,0,0),
(1242,'Expulsão Maximizada','expulsao maximizada','Divino','DIV','<TAL>19|',NULL,'Ao expulsar ou fascinar mortos-vivos, os dados de dano de expulsão são maximizados: o dano passa a ser nível + Carisma + 12. Informe o valor ao Mestre antes da rolagem.','Dano de expulsão máximo (+12).',3,NULL,0,0,0),
(1297,'Golpe Traiçoeiro','golpe traicoeiro','Geral','GER','<PRC>7[4]|',NULL,'Após uma finta bem-sucedida, o ataque seguinte é tratado como ataque surpresa. Ao ser ativado, o ataque passa a ser do tipo Surpresa (o alvo é tratado como desprevenido).','Usa Blefar para transformar o ataque em surpresa.',3,NULL,0,0,0),
(1308,'Cavaleiro de Dragão','cavaleiro de dragao','Classe','CLA',NULL,NULL,'Permite escolher uma montaria da lista Montaria Dracônica.','Permite uma montaria dracônica.',3,NULL,0,0,0),
(1353,'Invocar Sombras','invocar sombras','Geral','GER','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Aumentar Invocação') || '|',NULL,'Criaturas do tipo Sombra invocadas por você têm +4 Dados de Vida raciais.','Sombras invocadas têm +4 DV.',3,NULL,0,0,0),
(1423,'Domínio Herdado','dominio herdado','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(1425,'Penetração Persistente','penetracao persistente','Geral','GER','<TAL>278|',NULL,'+2 adicional no nível de conjurador para vencer a Resistência à Magia, somando com os outros talentos. Soma ao nível de conjurador para vencer a Resistência à Magia.','+2 adicional no nível de conjurador contra RM.',3,NULL,0,0,0),
(1587,'Resistir ao Destino','resistir ao destino','Geral','GER',NULL,NULL,'Você se recusa a aceitar o destino. Uma vez por dia, quando falhar num teste de d20, você pode rolar de novo.','Repete um d20 fracassado.',3,NULL,0,0,0),
(1622,'Domínio Elemental','dominio elemental','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(1627,'Domínio Profano','dominio profano','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(1632,'Comandar Criaturas do Mesmo Tipo','comandar criaturas do mesmo tipo','Classe','CLA',NULL,NULL,'A montaria pode comandar criaturas do mesmo tipo como com a magia comando.','A montaria pode comandar criaturas do mesmo tipo como com a magia comando.',3,NULL,0,0,0),
(1633,'Partilhar Testes de Resistência','partilhar testes de resistencia','Classe','CLA',NULL,NULL,'O aliado usa o melhor entre o seu bônus de resistência e o do mestre.','O aliado usa o melhor entre o seu bônus de resistência e o do mestre.',3,NULL,0,0,0),
(1635,'Falar com o Mestre','falar com o mestre','Classe','CLA',NULL,NULL,'O familiar e o mestre conversam numa língua que só eles entendem.','O familiar e o mestre conversam numa língua que só eles entendem.',3,NULL,0,0,0),
(1638,'Vínculo Empático','vinculo empatico','Classe','CLA',NULL,NULL,'O mestre e o aliado compartilham emoções a até 1,5 km.','O mestre e o aliado compartilham emoções a até 1,5 km.',3,NULL,0,0,0),
(1708,'Domínio Místico','dominio mistico','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(1740,'Dançando com as Fortunas','dancando com as fortunas','Geral','GER',NULL,NULL,'A sorte dança ao seu lado. Uma vez por dia, quando falhar num teste de d20, você pode rolar de novo.','Repete um d20 fracassado.',3,NULL,0,0,0),
(1743,'Investida Poderosa Montada','investida poderosa montada','Guerreiro','GUE','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Combate Montado') || ',' || (SELECT ID FROM talento WHERE TALENTO = 'Investida Montada') || '|<BBA>6|',NULL,'Com uma investida montada, o multiplicador de dano da investida aumenta (triplo com lança). Ao ser ativado montado, a montaria também realiza a investida.','Multiplicador de dano maior na investida.',3,NULL,1,0,0),
(1790,'Partilhar Magias','partilhar magias','Classe','CLA',NULL,NULL,'Magias do mestre com alvo pessoal podem afetar também o aliado.','Magias do mestre com alvo pessoal podem afetar também o aliado.',3,NULL,0,0,0),
(1830,'Servos Mephit','servos mephit','Classe','CLA',NULL,NULL,'Permite escolher mephits da lista Servos Mephit como familiares.','Recebe mephits como servos.',3,NULL,0,0,0),
(1864,'Magia Perene','magia perene','Metamágico','MET','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Estender Magia') || '|',NULL,'A duração da magia é dobrada. A duração pode ultrapassar o limite máximo normal da magia (até o dobro). Talento metamágico.','Duração dobrada, acima do limite normal.',3,NULL,0,1,0),
(1984,'Açoite Poderoso','acoite poderoso','Guerreiro','GUE','<BBA>1|',NULL,'Ataques com chicote recebem +2 de dano.','+2 de dano com chicote.',3,NULL,1,0,0),
(1994,'Ataque das Sombras','ataque das sombras','Classe','CLA',NULL,NULL,'Ao sair de uma área de sombras ou escuridão para atacar, o ataque é tratado como ataque surpresa. Ao ser ativado, o ataque passa a ser do tipo Surpresa (o alvo é tratado como desprevenido).','Ataque surpresa saindo das sombras.',3,NULL,0,0,0),
(2094,'Golpe Inesperado','golpe inesperado','Geral','GER','<BBA>6|',NULL,'O primeiro ataque corpo a corpo de um combate é tratado como ataque surpresa. Ao ser ativado, o ataque passa a ser do tipo Surpresa (o alvo é tratado como desprevenido).','Ataque surpresa no primeiro golpe do combate.',3,NULL,0,0,0),
(2163,'Sorte do Vento Maior','sorte do vento maior','Geral','GER','<TAL>2173|',NULL,'Versão aprimorada de Sorte do Vento. Uma vez por dia, quando falhar num teste de d20, você pode rolar de novo.','Repete um d20 fracassado.',3,NULL,0,0,0),
(2173,'Sorte do Vento','sorte do vento','Geral','GER',NULL,NULL,'O vento sopra a seu favor. Uma vez por dia, quando falhar num teste de d20, você pode rolar de novo.','Repete um d20 fracassado.',3,NULL,0,0,0),
(2254,'Forma Selvagem de Morto-Vivo','forma selvagem de morto-vivo','Selvagem','SEL','<TAL>1|',NULL,'A sua forma selvagem pode assumir a forma de Mortos-Vivos.','Forma selvagem em Mortos-Vivos.',3,NULL,0,0,0),
(2302,'Conjuração Instintiva','conjuracao instintiva','Geral','GER',NULL,NULL,'A CD das suas magias usa o maior modificador entre Inteligência, Sabedoria e Carisma, e você não sofre chance de falha arcana por armadura.','CD pelo melhor entre Int, Sab e Car; sem falha arcana por armadura.',3,NULL,0,0,0),
(2305,'Domínio do Patrono','dominio do patrono','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(2321,'Domínio Espiritual','dominio espiritual','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(2347,'Domínio Outorgado','dominio outorgado','Classe','CLA',NULL,'<LST>DOMINIOS|','Escolha um domínio; ele passa a fazer parte dos seus domínios e concede o seu poder.','Concede um domínio escolhido.',3,NULL,0,0,0),
(2363,'Cura Potencializada','cura potencializada','Geral','GER','<PRC>23[8]|',NULL,'As suas magias do tipo Cura restauram 1,5 vez o total rolado, como se fossem potencializadas, sem custo adicional.','Magias de cura x1,5.',3,NULL,0,0,0),
(2365,'Maximizar Magia Sagrada','maximizar magia sagrada','Metamágico','MET',NULL,NULL,'Os dados de magias divinas são maximizados. Talento metamágico: todos os dados variáveis da magia assumem o valor máximo.','Dados da magia no máximo.',3,NULL,0,1,0),
(2371,'Esquiva Aprimorada de Classe','esquiva aprimorada de classe','Classe','CLA',NULL,NULL,'Designe oponentes: você recebe bônus de esquiva na CA contra eles que aumenta com o nível da classe.','+1 de esquiva contra oponentes designados, aumentando com o nível.',3,NULL,0,0,0),
(2373,'Sorte','sorte','Geral','GER',NULL,NULL,'Você é afortunado. Uma vez por dia, quando falhar num teste de d20, você pode rolar de novo.','Repete um d20 fracassado.',3,NULL,0,0,0),
(2395,'Investida Devastadora','investida devastadora','Guerreiro','GUE','<FOR>17|<BBA>12|<TAL>255|',NULL,'Quando faz uma investida, o dano do ataque é multiplicado por 4, ou por 5 com uma lança em investida montada.','Multiplicador de dano muito maior na investida.',3,NULL,1,0,0),
(2407,'Vontade de Viver','vontade de viver','Geral','GER','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Tolerância') || '|',NULL,'Com 0 ou menos pontos de vida você não entra automaticamente nos estados de morrendo e inconsciente.','Não fica morrendo ao cair abaixo de 0 PV.',3,NULL,0,0,0),
(2408,'Golpe Arrasador','golpe arrasador','Guerreiro','GUE','<FOR>17|<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Ataque Poderoso') || '|<BBA>8|',NULL,'Ao usar Ataque Poderoso com uma arma empunhada com as duas mãos, o dano extra é o triplo da penalidade. Ao ser ativado, informe quantos pontos do bônus de ataque serão trocados por dano.','Ataque Poderoso com duas mãos triplica o dano.',3,NULL,1,0,0),
(2412,'Golpe Arrasador Maior','golpe arrasador maior','Guerreiro','GUE','<FOR>19|<TAL>2408|<BBA>12|',NULL,'Ao usar Ataque Poderoso com uma arma empunhada com as duas mãos, o dano extra é o quádruplo da penalidade. Ao ser ativado, informe quantos pontos do bônus de ataque serão trocados por dano.','Ataque Poderoso com duas mãos quadruplica o dano.',3,NULL,1,0,0),
(2423,'Investida Impetuosa','investida impetuosa','Guerreiro','GUE','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Combate Montado') || '|',NULL,'Ao fazer uma investida montado, você não sofre a penalidade de -2 na CA. Ao ser ativado montado, a montaria também realiza a investida.','Investida montada sem penalidade na CA.',3,NULL,1,0,0),
(2447,'Familiar Felino','familiar felino','Geral','GER','<NCJ>3|',NULL,'Permite escolher um familiar da lista Familiar Felino.','Permite ter um felino como familiar.',3,NULL,0,0,0),
(2461,'Anatomia Incomum','anatomia incomum','Classe','CLA',NULL,NULL,'Você é imune a sucessos decisivos.','Imune a sucessos decisivos.',3,NULL,0,0,0),
(2469,'Transmitir Magias de Toque','transmitir magias de toque','Classe','CLA',NULL,NULL,'O familiar pode entregar magias de toque do mestre.','O familiar pode entregar magias de toque do mestre.',3,NULL,0,0,0),
(2470,'Falar com Animais de sua Espécie','falar com animais de sua especie','Classe','CLA',NULL,NULL,'O familiar se comunica com animais da mesma espécie.','O familiar se comunica com animais da mesma espécie.',3,NULL,0,0,0),
(2471,'Vidência no Familiar','videncia no familiar','Classe','CLA',NULL,NULL,'Uma vez por dia o mestre pode observar o familiar como com a magia vidência.','Uma vez por dia o mestre pode observar o familiar como com a magia vidência.',3,NULL,0,0,0),
(2472,'Deslocamento aprimorado','deslocamento aprimorado','Classe','CLA',NULL,NULL,'O deslocamento da montaria aumenta em 3 m.','O deslocamento da montaria aumenta em 3 m.',3,NULL,0,0,0),
(2473,'Vínculo Com Companheiro Animal','vinculo com companheiro animal','Classe','CLA',NULL,NULL,'O companheiro animal obedece ao mestre e conta como aliado treinado.','O companheiro animal obedece ao mestre e conta como aliado treinado.',3,NULL,0,0,0),
(2474,'Devoção','devocao','Classe','CLA',NULL,NULL,'O companheiro recebe +4 de moral nos testes de Vontade contra encantamentos.','O companheiro recebe +4 de moral nos testes de Vontade contra encantamentos.',3,NULL,0,0,0),
(2475,'Bajulação Extrema','bajulacao extrema','Classe','CLA',NULL,NULL,'Os servos mephit elogiam o mestre sem cessar; +2 de moral nos testes de Vontade do mestre.','Os servos mephit elogiam o mestre sem cessar; +2 de moral nos testes de Vontade do mestre.',3,NULL,0,0,0),
(2476,'Vínculo Empático Aprimorado','vinculo empatico aprimorado','Classe','CLA',NULL,NULL,'O mestre sente o que os servos sentem e sabe onde estão.','O mestre sente o que os servos sentem e sabe onde estão.',3,NULL,0,0,0),
(2477,'Sacrifício do Servo','sacrificio do servo','Classe','CLA',NULL,NULL,'Um servo pode receber no lugar do mestre o dano de um ataque.','Um servo pode receber no lugar do mestre o dano de um ataque.',3,NULL,0,0,0),
(2521,'Couro Resistente','couro resistente','Geral','GER','<CON>13|',NULL,'Você soma o modificador de Constituição em vez do de Destreza à Classe de Armadura, quando for maior (o limite de Destreza da armadura se aplica à Destreza).','Usa Constituição na CA em vez de Destreza.',3,NULL,0,0,0),
(2565,'Sabedoria Ancestral','sabedoria ancestral','Geral','GER','<SAB>13|',NULL,'Você usa o modificador de Sabedoria em vez do de Inteligência nos testes de Conhecimento, quando for maior.','Usa Sabedoria nos testes de Conhecimento.',3,NULL,0,0,0),
(2590,'Magia Transcendente','magia transcendente','Metamágico','MET','<TAL>451|',NULL,'A magia é tratada como de dois círculos acima para todos os efeitos dependentes do círculo, até o 9º. Talento metamágico.','A magia conta dois círculos acima.',3,NULL,0,1,0),
(2618,'Potencializar Magia Maior','potencializar magia maior','Metamágico','MET','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Potencializar Magia') || '|',NULL,'Aumenta em metade o efeito da magia. Talento metamágico: o total variável da magia é multiplicado por 1,5 (Maximizada).','Total x1,5.',3,NULL,0,1,0),
(2657,'Magia Implacável','magia implacavel','Metamágico','MET',NULL,NULL,'+2 no teste para vencer a Resistência à Magia. Talento metamágico: some ao teste de conjurador para vencer a Resistência à Magia.','+2 para vencer a RM.',3,NULL,0,1,0),
(2660,'Maximizar Magia Rápida','maximizar magia rapida','Metamágico','MET',NULL,NULL,'Os dados da magia são maximizados sem aumento de tempo de execução. Talento metamágico: todos os dados variáveis da magia assumem o valor máximo.','Dados da magia no máximo.',3,NULL,0,1,0),
(2671,'Magia Irresistível Maior','magia irresistivel maior','Metamágico','MET','<TAL>2672|',NULL,'+8 no teste para vencer a Resistência à Magia (não soma com Magia Irresistível). Talento metamágico: some ao teste de conjurador para vencer a Resistência à Magia.','+8 para vencer a RM.',3,NULL,0,1,0),
(2672,'Magia Irresistível','magia irresistivel','Metamágico','MET',NULL,NULL,'+4 no teste para vencer a Resistência à Magia. Talento metamágico: some ao teste de conjurador para vencer a Resistência à Magia.','+4 para vencer a RM.',3,NULL,0,1,0),
(2675,'Potencializar Magia Épica','potencializar magia epica','Metamágico','MET','<TAL>' || (SELECT ID FROM talento WHERE TALENTO = 'Potencializar Magia') || '|',NULL,'Aumenta em metade o efeito da magia. Talento metamágico: o total variável da magia é multiplicado por 1,5 (Maximizada).','Total x1,5.',3,NULL,0,1,0),
(2735,'Magia Corrompida','magia corrompida','Geral','GER',NULL,NULL,'Você pode preparar e conjurar magias da lista Corrompida.','Permite conjurar magias corrompidas.',3,NULL,0,0,0);

-- Open-rules feats and features imported under other ids move to the ids the engines
-- resolve, found by name (a missing name stops the build). Every reference follows them:
-- the id columns of the class, creature, shape and spell-like tables, and the feat id
-- lists of the prerequisite strings ("<TAL>a,b|").
CREATE TEMP TABLE mover_talento (
  NOVO    INTEGER PRIMARY KEY,
  NOME    TEXT NOT NULL,
  ANTIGO  INTEGER NOT NULL UNIQUE
);
INSERT INTO mover_talento (NOVO, NOME, ANTIGO)
SELECT 799, 'Estilo de Combate Aprimorado', (SELECT ID FROM talento WHERE TALENTO = 'Estilo de Combate Aprimorado')
UNION ALL SELECT 781, 'Maestria no Estilo de Combate', (SELECT ID FROM talento WHERE TALENTO = 'Maestria no Estilo de Combate')
UNION ALL SELECT 1452, 'Montaria Especial', (SELECT ID FROM talento WHERE TALENTO = 'Montaria Especial')
-- The monk's second-level bonus feats.
UNION ALL SELECT 397, 'Reflexos de Combate', (SELECT ID FROM talento WHERE TALENTO = 'Reflexos de Combate')
UNION ALL SELECT 350, 'Desviar Objetos', (SELECT ID FROM talento WHERE TALENTO = 'Desviar Objetos')
-- Spell penetration: +2, +4 with the greater feat, +6 with the epic one.
UNION ALL SELECT 278, 'Magia Penetrante', (SELECT ID FROM talento WHERE TALENTO = 'Magia Penetrante')
UNION ALL SELECT 279, 'Magia Penetrante Maior', (SELECT ID FROM talento WHERE TALENTO = 'Magia Penetrante Maior')
UNION ALL SELECT 614, 'Magia Penetrante Épica', (SELECT ID FROM talento WHERE TALENTO = 'Magia Penetrante Épica')
-- Metamagic: intensify (maximised, then doubled), enhance (10 more damage dice),
-- persistent (24 hours), and the extra slot of a chosen circle.
UNION ALL SELECT 606, 'Magia Intensificada', (SELECT ID FROM talento WHERE TALENTO = 'Magia Intensificada')
UNION ALL SELECT 477, 'Intensificar Magia', (SELECT ID FROM talento WHERE TALENTO = 'Intensificar Magia')
UNION ALL SELECT 281, 'Magia Persistente', (SELECT ID FROM talento WHERE TALENTO = 'Magia Persistente')
UNION ALL SELECT 447, 'Capacidade de Magia Aprimorada', (SELECT ID FROM talento WHERE TALENTO = 'Capacidade de Magia Aprimorada')
-- The reroll of a failed d20.
UNION ALL SELECT 1033, 'Ajuste de Probabilidade', (SELECT ID FROM talento WHERE TALENTO = 'Ajuste de Probabilidade')
-- Timeless body: no ageing penalties.
UNION ALL SELECT 1042, 'Corpo Atemporal', (SELECT ID FROM talento WHERE TALENTO = 'Corpo Atemporal')
-- The open-rules metamagic the spell engine knows by these ids.
UNION ALL SELECT 298, 'Maximizar Magia', (SELECT ID FROM talento WHERE TALENTO = 'Maximizar Magia')
UNION ALL SELECT 332, 'Potencializar Magia', (SELECT ID FROM talento WHERE TALENTO = 'Potencializar Magia')
UNION ALL SELECT 185, 'Estender Magia', (SELECT ID FROM talento WHERE TALENTO = 'Estender Magia')
-- Shield bash that keeps the shield's bonus.
UNION ALL SELECT 150, 'Ataque com Escudo Aprimorado', (SELECT ID FROM talento WHERE TALENTO = 'Ataque com Escudo Aprimorado')
-- Spells without their material components.
UNION ALL SELECT 235, 'Dispensar Componentes Materiais', (SELECT ID FROM talento WHERE TALENTO = 'Dispensar Componentes Materiais')
UNION ALL SELECT 1459, 'Ignorar Componentes Materiais', (SELECT ID FROM talento WHERE TALENTO = 'Ignorar Componentes Materiais')
-- A mounted charge the mount follows.
UNION ALL SELECT 252, 'Investida Montada em Movimento', (SELECT ID FROM talento WHERE TALENTO = 'Investida Montada em Movimento')
-- Domain-granting features: the domain chosen for them joins the character's domains.
UNION ALL SELECT 508, 'Domínio Adicional', (SELECT ID FROM talento WHERE TALENTO = 'Domínio Adicional')
UNION ALL SELECT 529, 'Domínio Concedido', (SELECT ID FROM talento WHERE TALENTO = 'Domínio Concedido')
-- Bonus languages of a class: one slot per row so far.
UNION ALL SELECT 1284, 'Idioma Adicional', (SELECT ID FROM talento WHERE TALENTO = 'Idioma Adicional');
UPDATE classe_niv_tal SET ID_TAL = (SELECT NOVO FROM mover_talento WHERE ANTIGO = classe_niv_tal.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_talento);
UPDATE classe_niv_tal SET ID_TB = (SELECT NOVO FROM mover_talento WHERE ANTIGO = classe_niv_tal.ID_TB)
 WHERE ID_TB IN (SELECT ANTIGO FROM mover_talento);
UPDATE classe_arm SET ID_TAL = (SELECT NOVO FROM mover_talento WHERE ANTIGO = classe_arm.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_talento);
UPDATE monstro_tal SET ID_TAL = (SELECT NOVO FROM mover_talento WHERE ANTIGO = monstro_tal.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_talento);
UPDATE forma SET ID_TAL = (SELECT NOVO FROM mover_talento WHERE ANTIGO = forma.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_talento);
UPDATE hsm SET ID_TAL = (SELECT NOVO FROM mover_talento WHERE ANTIGO = hsm.ID_TAL)
 WHERE ID_TAL IN (SELECT ANTIGO FROM mover_talento);
-- Prerequisite strings follow moved feats: only the elements of "<TAL>" items are feat ids
-- ("<TAL>a,ou,b|"; "<RAC>" and other items hold other ids in the same shape). The view walks
-- the text one element at a time, an element ending at "," or "|"; DENTRO says the element
-- belongs to a "<TAL>" item opened earlier in the same item. A file that moves feats fills
-- mover_pre, copies the view into a table, writes it back and empties mover_pre; both are
-- dropped once every file has loaded.
CREATE TABLE mover_pre (
  NOVO    INTEGER NOT NULL UNIQUE,
  ANTIGO  INTEGER NOT NULL UNIQUE
);
CREATE VIEW pre_movido AS
WITH RECURSIVE pre_base (TABELA, ID, TEXTO) AS (
  SELECT 'talento', ID, PRE_REQUISITOS FROM talento WHERE PRE_REQUISITOS LIKE '%<TAL>%'
  UNION ALL SELECT 'classe', ID, PRE_REQUISITOS FROM classe WHERE PRE_REQUISITOS LIKE '%<TAL>%'),
passo (TABELA, ID, FEITO, RESTO, DENTRO, Q) AS (
  -- Q: length of the next element, its "," or "|" included (one past the end for the last).
  SELECT TABELA, ID, '', TEXTO, 0, instr(replace(TEXTO, '|', ',') || ',', ',') FROM pre_base
  UNION ALL
  SELECT TABELA, ID,
         FEITO || CASE
           WHEN DENTRO OR RESTO LIKE '<TAL>%' OR RESTO LIKE 'ou<TAL>%' THEN
             -- prefix, element (moved when it is a moved feat's id), delimiter
             substr(RESTO, 1, CASE WHEN RESTO LIKE 'ou<TAL>%' THEN 7 WHEN RESTO LIKE '<TAL>%' THEN 5 ELSE 0 END)
             || coalesce((SELECT CAST(NOVO AS TEXT) FROM mover_pre WHERE CAST(ANTIGO AS TEXT) =
                  substr(RESTO, 1 + CASE WHEN RESTO LIKE 'ou<TAL>%' THEN 7 WHEN RESTO LIKE '<TAL>%' THEN 5 ELSE 0 END,
                         Q - length(substr(RESTO, Q, 1))
                           - CASE WHEN RESTO LIKE 'ou<TAL>%' THEN 7 WHEN RESTO LIKE '<TAL>%' THEN 5 ELSE 0 END)),
                substr(RESTO, 1 + CASE WHEN RESTO LIKE 'ou<TAL>%' THEN 7 WHEN RESTO LIKE '<TAL>%' THEN 5 ELSE 0 END,
                       Q - length(substr(RESTO, Q, 1))
                         - CASE WHEN RESTO LIKE 'ou<TAL>%' THEN 7 WHEN RESTO LIKE '<TAL>%' THEN 5 ELSE 0 END))
             || substr(RESTO, Q, 1)
           ELSE substr(RESTO, 1, Q)
         END,
         substr(RESTO, Q + 1),
         (DENTRO OR RESTO LIKE '<TAL>%' OR RESTO LIKE 'ou<TAL>%') AND substr(RESTO, Q, 1) = ',',
         instr(replace(substr(RESTO, Q + 1), '|', ',') || ',', ',')
  FROM passo WHERE RESTO <> '')
SELECT TABELA, ID, FEITO AS TEXTO FROM passo WHERE RESTO = '';
INSERT INTO mover_pre (NOVO, ANTIGO) SELECT NOVO, ANTIGO FROM mover_talento;
CREATE TEMP TABLE pre_novo AS SELECT * FROM pre_movido;
UPDATE talento SET PRE_REQUISITOS = (SELECT TEXTO FROM pre_novo WHERE TABELA = 'talento' AND ID = talento.ID)
 WHERE ID IN (SELECT ID FROM pre_novo WHERE TABELA = 'talento');
UPDATE classe SET PRE_REQUISITOS = (SELECT TEXTO FROM pre_novo WHERE TABELA = 'classe' AND ID = classe.ID)
 WHERE ID IN (SELECT ID FROM pre_novo WHERE TABELA = 'classe');
DROP TABLE pre_novo;
DELETE FROM mover_pre;
UPDATE talento SET ID = (SELECT NOVO FROM mover_talento WHERE ANTIGO = talento.ID)
 WHERE ID IN (SELECT ANTIGO FROM mover_talento);
DROP TABLE mover_talento;

-- Moved features taken for something name their chooser: the extra slot a circle, the
-- domain features a domain.
UPDATE talento SET BENEFICIOS = '<LST>CIRCULO|' WHERE ID = 447 AND coalesce(BENEFICIOS, '') = '';
UPDATE talento SET BENEFICIOS = '<LST>DOMINIOS|' WHERE ID IN (508, 529) AND coalesce(BENEFICIOS, '') = '';
-- The language slots a class grants are counted in TAL_BONUS, one more on each row.
UPDATE classe_niv_tal SET TAL_BONUS = (SELECT count(*) FROM classe_niv_tal b WHERE b.ID_TAL = 1284
    AND b.ID_CLA = classe_niv_tal.ID_CLA AND b.NIVEL <= classe_niv_tal.NIVEL)
 WHERE ID_TAL = 1284 AND TAL_BONUS IS NULL;

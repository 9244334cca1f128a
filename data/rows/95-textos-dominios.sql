-- Domain texts in Portuguese: the granted power and the domain spells by circle, the spell names
-- as the spell list writes them. Keyed by id and name, behind the guard of 95-textos-nomes.sql.

CREATE TEMP TABLE textos_guarda (linhas INTEGER CHECK (linhas = 1));

UPDATE dominio SET DESCRICAO = 'Poderes Concedidos: Expulsar ou destruir criaturas da terra como um clérigo bom expulsa mortos-vivos. Fascinar, comandar ou fortalecer criaturas do ar como um clérigo mau fascina mortos-vivos. Use estas habilidades um número total de vezes por dia igual a 3 + seu modificador de Carisma. Este poder concedido é uma habilidade sobrenatural.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Névoa Obscurecente' || char(10) || '2º Muralha de Vento' || char(10) || '3º Forma Gasosa' || char(10) || '4º Caminhar no Ar' || char(10) || '5º Controlar Ventos' || char(10) || '6º Corrente de Relâmpagos' || char(10) || '7º Controlar o Clima' || char(10) || '8º Redemoinho' || char(10) || '9º Enxame Elemental'
 WHERE ID = 1 AND DOMINIO = 'Ar';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poderes Concedidos: Você pode usar Falar com Animais uma vez por dia como uma habilidade similar a magia.' || char(10) || 'Adicione Conhecimento (Natureza) à sua lista de perícias de classe de clérigo.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Acalmar Animais' || char(10) || '2º Imobilizar Animal' || char(10) || '3º Dominar Animal' || char(10) || '4º Convocar Aliado da Natureza IV' || char(10) || '5º Comunhão com a Natureza' || char(10) || '6º Escudo Antivida' || char(10) || '7º Formas Animais' || char(10) || '8º Convocar Aliado da Natureza VIII' || char(10) || '9º Metamorfose Completa'
 WHERE ID = 2 AND DOMINIO = 'Animal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe +4 de bônus nos testes de Ofícios. Você conjura magias de conjuração (criação) com +1 nível de conjurador. (Quem tem acesso aos domínios do Artifício e da Criação conjura magias de conjuração (criação) com +3 níveis de conjurador.)' || char(10) || 'Magias do Domínio:' || char(10) || '1º Animar Corda' || char(10) || '2º Moldar Madeira' || char(10) || '3º Moldar Rochas' || char(10) || '4º Criação Menor' || char(10) || '5º Fabricar' || char(10) || '6º Criação Maior' || char(10) || '7º Endurecimento' || char(10) || '8º Criação Verdadeira' || char(10) || '9º Esfera Prismática'
 WHERE ID = 3 AND DOMINIO = 'Artifício';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você conjura magias do caos com +1 nível de conjurador.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Proteção contra a Ordem' || char(10) || '2º Despedaçar' || char(10) || '3º Círculo Mágico contra a Ordem' || char(10) || '4º Martelo do Caos' || char(10) || '5º Dissipar a Ordem' || char(10) || '6º Animar Objetos' || char(10) || '7º Palavra do Caos' || char(10) || '8º Manto do Caos' || char(10) || '9º Invocar Criaturas IX'
 WHERE ID = 4 AND DOMINIO = 'Caos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Uma vez por dia, você pode aumentar seu Carisma em 4 pontos. Ativar este poder é uma ação livre. O aumento de Carisma dura 1 minuto.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Enfeitiçar Pessoa' || char(10) || '2º Acalmar Emoções' || char(10) || '3º Sugestão' || char(10) || '4º Emoção' || char(10) || '5º Enfeitiçar Monstro' || char(10) || '6º Missão/Demanda' || char(10) || '7º Insanidade' || char(10) || '8º Exigência' || char(10) || '9º Dominar Monstro'
 WHERE ID = 5 AND DOMINIO = 'Encanto';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você pode usar Acalmar Emoções uma vez por dia como uma habilidade similar a magia. Você recebe +2 de bônus de competência nos testes de Diplomacia.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Bênção' || char(10) || '2º Proteger Outro' || char(10) || '3º Oração' || char(10) || '4º Situação' || char(10) || '5º Vínculo Telepático' || char(10) || '6º Banquete de Heróis' || char(10) || '7º Refúgio' || char(10) || '8º Cura Completa em Massa' || char(10) || '9º Milagre'
 WHERE ID = 6 AND DOMINIO = 'Comunidade';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você conjura magias de conjuração (criação) com +2 níveis de conjurador. (Quem tem acesso aos domínios do Artifício e da Criação conjura magias de conjuração (criação) com +3 níveis de conjurador.)' || char(10) || 'Magias do Domínio:' || char(10) || '1º Criar Água' || char(10) || '2º Imagem Menor' || char(10) || '3º Criar Comida e Água' || char(10) || '4º Criação Menor' || char(10) || '5º Criação Maior' || char(10) || '6º Banquete de Heróis' || char(10) || '7º Imagem Permanente' || char(10) || '8º Criação Verdadeira' || char(10) || '9º Gênese'
 WHERE ID = 7 AND DOMINIO = 'Criação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe o talento Lutar às Cegas como talento adicional.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Névoa Obscurecente' || char(10) || '2º Cegueira/Surdez' || char(10) || '3º Luz Negra' || char(10) || '4º Armadura de Escuridão' || char(10) || '5º Invocar Criaturas V (convoca somente 1d3 sombras)' || char(10) || '6º Olhos Observadores' || char(10) || '7º Pesadelo' || char(10) || '8º Palavra de Poder: Cegar' || char(10) || '9º Palavra de Poder: Matar'
 WHERE ID = 8 AND DOMINIO = 'Trevas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Uma vez por dia, você pode usar um toque da morte. O toque da morte é uma habilidade sobrenatural que produz um efeito de morte. Você precisa acertar um ataque de toque corpo a corpo contra uma criatura viva (usando as regras de magias de toque). Ao tocar, role 1d6 por nível de clérigo que você possui. Se o total for pelo menos igual aos pontos de vida atuais da criatura, ela morre (sem teste de resistência).' || char(10) || 'Magias do Domínio:' || char(10) || '1º Causar Medo' || char(10) || '2º Sentença de Morte' || char(10) || '3º Animar Mortos' || char(10) || '4º Proteção contra a Morte' || char(10) || '5º Matar os Vivos' || char(10) || '6º Criar Mortos-Vivos' || char(10) || '7º Destruição' || char(10) || '8º Criar Mortos-Vivos Maiores' || char(10) || '9º Lamento da Banshee'
 WHERE ID = 9 AND DOMINIO = 'Morte';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe o poder de destruir, a habilidade sobrenatural de fazer um único ataque corpo a corpo com +4 de bônus na jogada de ataque e um bônus na jogada de dano igual ao seu nível de clérigo (se acertar). Você precisa declarar o uso do poder antes de fazer o ataque. Esta habilidade pode ser usada uma vez por dia.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Infligir Ferimentos Leves' || char(10) || '2º Despedaçar' || char(10) || '3º Contágio' || char(10) || '4º Infligir Ferimentos Críticos' || char(10) || '5º Infligir Ferimentos Leves em Massa' || char(10) || '6º Infligir Ferimentos Supremos' || char(10) || '7º Desintegrar' || char(10) || '8º Terremoto' || char(10) || '9º Implosão'
 WHERE ID = 10 AND DOMINIO = 'Destruição';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Expulsar ou destruir criaturas do ar como um clérigo bom expulsa mortos-vivos. Fascinar, comandar ou fortalecer criaturas da terra como um clérigo mau fascina mortos-vivos. Use estas habilidades um número total de vezes por dia igual a 3 + seu modificador de Carisma. Este poder concedido é uma habilidade sobrenatural.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Pedra Encantada' || char(10) || '2º Amolecer Terra e Pedra' || char(10) || '3º Moldar Rochas' || char(10) || '4º Pedras Afiadas' || char(10) || '5º Muralha de Pedra' || char(10) || '6º Pele Rochosa' || char(10) || '7º Terremoto' || char(10) || '8º Corpo de Ferro' || char(10) || '9º Enxame Elemental'
 WHERE ID = 11 AND DOMINIO = 'Terra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você conjura magias do mal com +1 nível de conjurador.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Proteção contra o Bem' || char(10) || '2º Profanar' || char(10) || '3º Círculo Mágico contra o Bem' || char(10) || '4º Praga Profana' || char(10) || '5º Dissipar o Bem' || char(10) || '6º Criar Mortos-Vivos' || char(10) || '7º Blasfêmia' || char(10) || '8º Aura Profana' || char(10) || '9º Invocar Criaturas IX'
 WHERE ID = 12 AND DOMINIO = 'Mal';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Expulsar ou destruir criaturas da água como um clérigo bom expulsa mortos-vivos. Fascinar, comandar ou fortalecer criaturas do fogo como um clérigo mau fascina mortos-vivos. Use estas habilidades um número total de vezes por dia igual a 3 + seu modificador de Carisma. Este poder concedido é uma habilidade sobrenatural.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Mãos Flamejantes' || char(10) || '2º Produzir Chamas' || char(10) || '3º Resistência a Elementos' || char(10) || '4º Muralha de Fogo' || char(10) || '5º Escudo de Fogo' || char(10) || '6º Sementes de Fogo' || char(10) || '7º Tempestade de Fogo' || char(10) || '8º Nuvem Incendiária' || char(10) || '9º Enxame Elemental'
 WHERE ID = 13 AND DOMINIO = 'Fogo';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você expulsa mortos-vivos com +2 de bônus no teste de expulsão e +1d6 na jogada de dano de expulsão.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Romper Mortos-Vivos' || char(10) || '2º Abençoar Arma' || char(10) || '3º Luz Cauterizante' || char(10) || '4º Destruição Sagrada' || char(10) || '5º Espada Sagrada' || char(10) || '6º Raio da Glória' || char(10) || '7º Raio de Sol' || char(10) || '8º Coroa da Glória' || char(10) || '9º Portal'
 WHERE ID = 14 AND DOMINIO = 'Glória';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você conjura magias do bem com +1 nível de conjurador.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Proteção contra o Mal' || char(10) || '2º Auxílio Divino' || char(10) || '3º Círculo Mágico contra o Mal' || char(10) || '4º Destruição Sagrada' || char(10) || '5º Dissipar o Mal' || char(10) || '6º Barreira de Lâminas' || char(10) || '7º Palavra Sagrada' || char(10) || '8º Aura Sagrada' || char(10) || '9º Invocar Criaturas IX'
 WHERE ID = 15 AND DOMINIO = 'Bem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você conjura magias de cura com +1 nível de conjurador.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Curar Ferimentos Leves' || char(10) || '2º Curar Ferimentos Moderados' || char(10) || '3º Curar Ferimentos Graves' || char(10) || '4º Curar Ferimentos Críticos' || char(10) || '5º Curar Ferimentos Leves em Massa' || char(10) || '6º Cura Completa' || char(10) || '7º Regeneração' || char(10) || '8º Curar Ferimentos Críticos em Massa' || char(10) || '9º Cura Completa em Massa'
 WHERE ID = 16 AND DOMINIO = 'Cura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Adicione todas as perícias de Conhecimento à sua lista de perícias de classe de clérigo.' || char(10) || 'Você conjura magias de adivinhação com +1 nível de conjurador.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Detectar Portas Secretas' || char(10) || '2º Detectar Pensamentos' || char(10) || '3º Clariaudiência/Clarividência' || char(10) || '4º Adivinhação' || char(10) || '5º Visão da Verdade' || char(10) || '6º Encontrar o Caminho' || char(10) || '7º Lendas e Histórias' || char(10) || '8º Discernir Localização' || char(10) || '9º Presciência'
 WHERE ID = 17 AND DOMINIO = 'Conhecimento';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você conjura magias da ordem com +1 nível de conjurador.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Proteção contra o Caos' || char(10) || '2º Acalmar Emoções' || char(10) || '3º Círculo Mágico contra o Caos' || char(10) || '4º Fúria da Ordem' || char(10) || '5º Dissipar o Caos' || char(10) || '6º Imobilizar Monstro' || char(10) || '7º Ditado' || char(10) || '8º Escudo da Ordem' || char(10) || '9º Invocar Criaturas IX'
 WHERE ID = 18 AND DOMINIO = 'Ordem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe +2 de bônus de moral em todos os testes de resistência contra magias ou efeitos de encantamento.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Remover Medo' || char(10) || '2º Remover Paralisia' || char(10) || '3º Remover Maldição' || char(10) || '4º Movimentação Livre' || char(10) || '5º Romper Encantamento' || char(10) || '6º Dissipar Magia Maior' || char(10) || '7º Refúgio' || char(10) || '8º Limpar a Mente' || char(10) || '9º Libertação'
 WHERE ID = 19 AND DOMINIO = 'Libertação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe um valor de Insanidade igual à metade do seu nível de classe. Para conjurar magias (magias adicionais e CD), você usa seu valor de Sabedoria mais seu valor de Insanidade no lugar da Sabedoria.' || char(10) || 'Para todos os outros fins, como perícias e testes de resistência, use a Sabedoria menos a Insanidade no lugar da Sabedoria.' || char(10) || 'Uma vez por dia, você pode ver e agir com a lucidez da verdadeira loucura. Use seu valor de Insanidade como modificador positivo, e não negativo, em uma única jogada que envolva a Sabedoria. Escolha usar este poder antes de fazer a jogada.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Ação Aleatória' || char(10) || '2º Toque da Loucura' || char(10) || '3º Fúria' || char(10) || '4º Confusão' || char(10) || '5º Raios da Perturbação' || char(10) || '6º Assassino Fantasmagórico' || char(10) || '7º Insanidade' || char(10) || '8º Grito Enlouquecedor' || char(10) || '9º Massacre Fantasmagórico'
 WHERE ID = 20 AND DOMINIO = 'Loucura';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você usa pergaminhos, varinhas e outros itens de complemento ou de ativação de magia como um mago com metade do seu nível de clérigo (no mínimo 1º nível). Para usar um pergaminho ou outro item mágico, se você também for mago, seus níveis reais de mago se somam a estes níveis efetivos de mago.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Aura Mágica' || char(10) || '2º Identificação' || char(10) || '3º Dissipar Magia' || char(10) || '4º Conceder Habilidade Mágica' || char(10) || '5º Resistência à Magia' || char(10) || '6º Campo Antimagia' || char(10) || '7º Reflexão de Magia' || char(10) || '8º Proteção contra Magias' || char(10) || '9º Disjunção'
 WHERE ID = 21 AND DOMINIO = 'Magia';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe +2 de bônus nos testes de Blefar, Diplomacia e Sentir Motivação, e +2 de bônus nos testes de resistência de Vontade contra magias e efeitos de encantamento.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Compreender Idiomas' || char(10) || '2º Detectar Pensamentos' || char(10) || '3º Vínculo Telepático Menor' || char(10) || '4º Discernir Mentiras' || char(10) || '5º Vínculo Telepático' || char(10) || '6º Sondar Pensamentos' || char(10) || '7º Aranha Cerebral' || char(10) || '8º Limpar a Mente' || char(10) || '9º Massacre Fantasmagórico'
 WHERE ID = 22 AND DOMINIO = 'Mente';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você tem a habilidade similar a magia de inspirar aliados, concedendo-lhes +2 de bônus de moral nos testes de resistência, jogadas de ataque, testes de habilidade, testes de perícia e jogadas de dano com armas. Os aliados precisam ouvir você falar durante 1 rodada. Usar esta habilidade é uma ação padrão. O efeito dura um número de rodadas igual ao seu bônus de Carisma, e a habilidade pode ser usada uma vez por dia.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Favor Divino' || char(10) || '2º Fascinar' || char(10) || '3º Vestimenta Mágica' || char(10) || '4º Discernir Mentiras' || char(10) || '5º Comando Maior' || char(10) || '6º Missão/Demanda' || char(10) || '7º Repulsão' || char(10) || '8º Exigência' || char(10) || '9º Tempestade da Vingança'
 WHERE ID = 23 AND DOMINIO = 'Nobreza';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poderes Concedidos: Fascinar ou comandar criaturas planta como um clérigo mau fascina ou comanda mortos-vivos. Use esta habilidade um número total de vezes por dia igual a 3 + seu modificador de Carisma. Este poder concedido é uma habilidade sobrenatural.' || char(10) || 'Adicione Conhecimento (Natureza) à sua lista de perícias de classe de clérigo.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Constrição' || char(10) || '2º Pele de Árvore' || char(10) || '3º Crescimento de Plantas' || char(10) || '4º Comandar Plantas' || char(10) || '5º Muralha de Espinhos' || char(10) || '6º Repelir Madeira' || char(10) || '7º Animar Plantas' || char(10) || '8º Controlar Plantas' || char(10) || '9º Monte Ambulante'
 WHERE ID = 24 AND DOMINIO = 'Plantas';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você pode gerar uma proteção como habilidade sobrenatural: a criatura que você tocar recebe um bônus de resistência igual ao seu nível de clérigo no próximo teste de resistência que fizer. Ativar este poder é uma ação padrão. A proteção é um efeito de abjuração com duração de 1 hora e pode ser usada uma vez por dia.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Santuário' || char(10) || '2º Proteger Outro' || char(10) || '3º Proteção contra Elementos' || char(10) || '4º Imunidade a Magia' || char(10) || '5º Resistência à Magia' || char(10) || '6º Campo Antimagia' || char(10) || '7º Repulsão' || char(10) || '8º Limpar a Mente' || char(10) || '9º Esfera Prismática'
 WHERE ID = 25 AND DOMINIO = 'Proteção';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'O domínio do Repouso é semelhante ao domínio da Morte, mas é concedido por divindades de tendência boa, cujos clérigos não podem conjurar magias do mal.' || char(10) || 'Poder Concedido: Uma vez por dia, você pode usar um toque da morte. O toque da morte é uma habilidade similar a magia e um efeito de morte. Você precisa acertar um ataque de toque corpo a corpo contra uma criatura viva (usando as regras de magias de toque). Ao tocar, role 1d6 por nível de clérigo. Se o total for pelo menos igual aos pontos de vida atuais da criatura, ela morre.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Vigília da Morte' || char(10) || '2º Repouso Tranquilo' || char(10) || '3º Falar com os Mortos' || char(10) || '4º Proteção contra a Morte' || char(10) || '5º Matar os Vivos' || char(10) || '6º Desfazer Mortos-Vivos' || char(10) || '7º Destruição' || char(10) || '8º Vida Garantida' || char(10) || '9º Lamento da Banshee'
 WHERE ID = 26 AND DOMINIO = 'Repouso';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe o talento Escrever Pergaminho como talento adicional.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Apagar' || char(10) || '2º Página Secreta' || char(10) || '3º Símbolo de Proteção' || char(10) || '4º Runas Explosivas' || char(10) || '5º Invocar Criaturas Extraplanares Menor' || char(10) || '6º Símbolo de Proteção Maior' || char(10) || '7º Convocação Instantânea' || char(10) || '8º Símbolo' || char(10) || '9º Círculo de Teletransporte'
 WHERE ID = 27 AND DOMINIO = 'Runa';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Fascinar ou comandar animais (somente criaturas reptilianas e serpentes) como um clérigo mau fascina ou comanda mortos-vivos. Use esta habilidade um número total de vezes por dia igual a 3 + seu modificador de Carisma.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Presa Mágica' || char(10) || '2º Transe Animal' || char(10) || '3º Presa Mágica Maior' || char(10) || '4º Envenenamento' || char(10) || '5º Crescimento Animal' || char(10) || '6º Olhar Mortal' || char(10) || '7º Praga Rastejante (formada por serpentes minúsculas)' || char(10) || '8º Formas Animais' || char(10) || '9º Metamorfose Completa'
 WHERE ID = 28 AND DOMINIO = 'Escamosos';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você pode realizar um feito de força como habilidade sobrenatural: recebe um bônus de melhoria na Força igual ao seu nível de clérigo. Ativar o poder é uma ação livre; ele dura 1 rodada e pode ser usado uma vez por dia.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Aumentar Pessoa' || char(10) || '2º Força do Touro' || char(10) || '3º Vestimenta Mágica' || char(10) || '4º Imunidade a Magia' || char(10) || '5º Poder Justo' || char(10) || '6º Pele Rochosa' || char(10) || '7º Mão Agarradora' || char(10) || '8º Punho Cerrado' || char(10) || '9º Mão Esmagadora'
 WHERE ID = 29 AND DOMINIO = 'Força';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Uma vez por dia, você pode realizar uma expulsão maior contra mortos-vivos no lugar de uma expulsão comum. A expulsão maior funciona como uma expulsão normal, mas os mortos-vivos que seriam expulsos são destruídos.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Suportar Elementos' || char(10) || '2º Esquentar Metal' || char(10) || '3º Luz Cauterizante' || char(10) || '4º Escudo de Fogo' || char(10) || '5º Coluna de Chamas' || char(10) || '6º Sementes de Fogo' || char(10) || '7º Raio de Sol' || char(10) || '8º Explosão Solar' || char(10) || '9º Esfera Prismática'
 WHERE ID = 30 AND DOMINIO = 'Sol';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poderes Concedidos: Durante um tempo total por dia de 1 rodada por nível de clérigo que você possui, você age normalmente apesar de efeitos mágicos que impeçam o movimento, como se estivesse sob o efeito da magia Movimentação Livre. O efeito começa automaticamente assim que se aplica, dura até se esgotar ou não ser mais necessário e pode agir várias vezes por dia (até o limite diário total de rodadas).' || char(10) || 'Este poder concedido é uma habilidade sobrenatural.' || char(10) || 'Adicione Sobrevivência à sua lista de perícias de classe de clérigo.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Passos Largos' || char(10) || '2º Localizar Objeto' || char(10) || '3º Voo' || char(10) || '4º Porta Dimensional' || char(10) || '5º Teletransporte' || char(10) || '6º Encontrar o Caminho' || char(10) || '7º Teletransporte Maior' || char(10) || '8º Porta em Fase' || char(10) || '9º Projeção Astral'
 WHERE ID = 31 AND DOMINIO = 'Viagem';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Adicione Blefar, Disfarce e Esconder-se à sua lista de perícias de classe de clérigo.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Disfarçar-se' || char(10) || '2º Invisibilidade' || char(10) || '3º Indetectável' || char(10) || '4º Confusão' || char(10) || '5º Visão Falsa' || char(10) || '6º Ilusão Enganosa' || char(10) || '7º Tela Ilusória' || char(10) || '8º Metamorfosear Objetos' || char(10) || '9º Parar o Tempo'
 WHERE ID = 32 AND DOMINIO = 'Enganação';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe o talento Usar Arma Comum com a arma predileta da sua divindade (se necessário) e o talento Foco em Arma com essa mesma arma.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Arma Mágica' || char(10) || '2º Arma Espiritual' || char(10) || '3º Vestimenta Mágica' || char(10) || '4º Poder Divino' || char(10) || '5º Coluna de Chamas' || char(10) || '6º Barreira de Lâminas' || char(10) || '7º Palavra de Poder: Cegar' || char(10) || '8º Palavra de Poder: Atordoar' || char(10) || '9º Palavra de Poder: Matar'
 WHERE ID = 33 AND DOMINIO = 'Guerra';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Expulsar ou destruir criaturas do fogo como um clérigo bom expulsa mortos-vivos. Fascinar, comandar ou fortalecer criaturas da água como um clérigo mau fascina mortos-vivos. Use estas habilidades um número total de vezes por dia igual a 3 + seu modificador de Carisma. Este poder concedido é uma habilidade sobrenatural.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Névoa Obscurecente' || char(10) || '2º Névoa' || char(10) || '3º Respirar na Água' || char(10) || '4º Controlar Água' || char(10) || '5º Tempestade Glacial' || char(10) || '6º Cone Glacial' || char(10) || '7º Névoa Ácida' || char(10) || '8º Definhar' || char(10) || '9º Enxame Elemental'
 WHERE ID = 34 AND DOMINIO = 'Água';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Sobrevivência é uma perícia de classe.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Névoa Obscurecente' || char(10) || '2º Névoa' || char(10) || '3º Convocar Relâmpagos' || char(10) || '4º Nevasca' || char(10) || '5º Tempestade Glacial' || char(10) || '6º Controlar Ventos' || char(10) || '7º Controlar o Clima' || char(10) || '8º Redemoinho' || char(10) || '9º Tempestade da Vingança'
 WHERE ID = 35 AND DOMINIO = 'Clima';
INSERT INTO textos_guarda VALUES (changes());

UPDATE dominio SET DESCRICAO = 'Poder Concedido: Você recebe o poder da boa fortuna, que pode ser usado uma vez por dia. Esta habilidade extraordinária permite rolar de novo uma jogada que você acabou de fazer, antes que o mestre anuncie se ela teve sucesso ou fracassou. Você precisa aceitar o resultado da nova jogada, mesmo que seja pior que o original.' || char(10) || 'Magias do Domínio:' || char(10) || '1º Escudo Entrópico' || char(10) || '2º Auxílio Divino' || char(10) || '3º Proteção contra Elementos' || char(10) || '4º Movimentação Livre' || char(10) || '5º Romper Encantamento' || char(10) || '6º Ilusão Enganosa' || char(10) || '7º Reflexão de Magia' || char(10) || '8º Momento de Presciência' || char(10) || '9º Milagre'
 WHERE ID = 83 AND DOMINIO = 'Sorte';
INSERT INTO textos_guarda VALUES (changes());

DROP TABLE textos_guarda;
